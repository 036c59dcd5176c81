/*
 * Gives a test a directory of its own and moves raw bytes in and out of files named relative to
 * it. The stored path ends with a slash, so names are simply appended, and gamePath converts the
 * same path to the form the program uses. Text goes through the same byte writer, and Utf16Bytes
 * prepares content for files read as UTF-16.
 */
#include "support/TempFolder.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "platform/Files.h"
#include "platform/Text.h"

TempFolder::TempFolder() {
    char pattern[] = "/tmp/tavin-test-XXXXXX";
    const char* made = mkdtemp(pattern);
    path_ = std::string(made != nullptr ? made : "/tmp") + "/";
}

TempFolder::~TempFolder() {
    std::error_code error;
    std::filesystem::remove_all(path_, error);
}

std::u16string TempFolder::gamePath() const { return platform::GamePathFromHost(path_); }

void TempFolder::Write(const std::string& name, const std::vector<uint8_t>& bytes) const {
    const std::filesystem::path file = path_ + name;
    // Lets a name carry subfolders, such as "data/a.bin".
    std::filesystem::create_directories(file.parent_path());
    std::ofstream out(file, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

void TempFolder::WriteText(const std::string& name, const std::string& text) const {
    Write(name, std::vector<uint8_t>(text.begin(), text.end()));
}

std::vector<uint8_t> TempFolder::Read(const std::string& name) const {
    std::ifstream in(path_ + name, std::ios::binary);
    // A missing file reads as empty; Exists tells the two apart.
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

bool TempFolder::Exists(const std::string& name) const {
    return std::filesystem::exists(path_ + name);
}

std::vector<uint8_t> Utf16Bytes(const std::string& utf8, bool withMark) {
    std::vector<uint8_t> bytes;
    if (withMark) bytes = {0xFF, 0xFE};
    // With the mark, "A" becomes FF FE 41 00: the low byte of each unit comes first.
    for (char16_t c : platform::FromUtf8(utf8)) {
        bytes.push_back(static_cast<uint8_t>(c & 0xFF));
        bytes.push_back(static_cast<uint8_t>(c >> 8));
    }
    return bytes;
}
