#include "platform/MemoryFiles.h"

#include <string>
#include <utility>
#include <vector>

namespace platform {
namespace {

// One spelling per path: '\' separators, ASCII folded to lower case.
std::u16string Key(std::u16string_view gamePath) {
    std::u16string key(gamePath);
    for (auto& c : key) {
        if (c == u'/') c = u'\\';
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
    }
    return key;
}

// A handful of names at most: a list is searched faster than a map is built.
std::vector<std::pair<std::u16string, MemoryFile>>& Served() {
    static std::vector<std::pair<std::u16string, MemoryFile>> served;
    return served;
}

}  // namespace

void ServeFromMemory(std::u16string_view gamePath, const void* data, size_t size) {
    const MemoryFile file = {static_cast<const uint8_t*>(data), size};
    std::u16string key = Key(gamePath);
    for (auto& entry : Served()) {
        if (entry.first == key) {
            entry.second = file;
            return;
        }
    }
    Served().emplace_back(std::move(key), file);
}

void StopServingFromMemory() { Served().clear(); }

const MemoryFile* FindMemoryFile(std::u16string_view gamePath) {
    if (Served().empty()) return nullptr;
    const std::u16string key = Key(gamePath);
    for (const auto& entry : Served()) {
        if (entry.first == key) return &entry.second;
    }
    return nullptr;
}

}  // namespace platform
