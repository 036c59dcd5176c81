#include "platform/MemoryFiles.h"

#include <stdio.h>
#include <sys/types.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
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

struct StreamPosition {
    MemoryFile file;
    off64_t at;
};

ssize_t ReadStream(void* cookie, char* buffer, size_t size) {
    auto& s = *static_cast<StreamPosition*>(cookie);
    const auto end = static_cast<off64_t>(s.file.size);
    const size_t n = s.at < end ? std::min(size, static_cast<size_t>(end - s.at)) : 0;
    if (n > 0) std::memcpy(buffer, s.file.data + s.at, n);
    s.at += static_cast<off64_t>(n);
    return static_cast<ssize_t>(n);
}

int SeekStream(void* cookie, off64_t* offset, int whence) {
    auto& s = *static_cast<StreamPosition*>(cookie);
    const off64_t base = whence == SEEK_SET   ? 0
                         : whence == SEEK_CUR ? s.at
                                              : static_cast<off64_t>(s.file.size);
    if (base + *offset < 0) {
        errno = EINVAL;
        return -1;
    }
    s.at = base + *offset;
    *offset = s.at;
    return 0;
}

int CloseStream(void* cookie) {
    delete static_cast<StreamPosition*>(cookie);
    return 0;
}

}  // namespace

std::FILE* OpenMemoryStream(const MemoryFile& file) {
    auto* position = new StreamPosition{file, 0};
    std::FILE* stream =
        fopencookie(position, "rb", cookie_io_functions_t{ReadStream, nullptr, SeekStream, CloseStream});
    if (stream == nullptr) delete position;
    return stream;
}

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
