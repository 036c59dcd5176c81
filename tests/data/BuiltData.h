// Test-side readers of the built sample data folder (the game's runtime folder that the
// build writes): raw files, UTF-16 text, map cells and object phase records.
#pragma once
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace testdata {

// The built runtime folder; empty when the build did not make one.
std::filesystem::path GameDir();
std::filesystem::path DataDir();

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path);
// A UTF-16LE file without its byte-order mark (empty when the file has none).
std::u16string ReadUtf16(const std::filesystem::path& path);
// The file at a game path ("sys\\item0003.dat") under the data folder.
std::filesystem::path DataFile(const std::string& gamePath);

// Entry k of a file-name list (as read without its mark): the name without padding.
std::string ListEntry(const std::u16string& list, size_t k);

int32_t Int32At(const std::vector<uint8_t>& bytes, size_t at);
int Int16At(const std::vector<uint8_t>& bytes, size_t at);

// One built map: its cell planes and its object records (story phase 0).
struct BuiltMap {
    int number = 0, width = 0, height = 0;
    std::vector<uint16_t> planes;                 // 19 planes, row by row
    std::vector<std::array<uint8_t, 9>> objects;  // 255 phase records
    std::vector<uint8_t> formations;              // 200 records of 256 bytes

    uint16_t Cell(int plane, int x, int y) const;
    // The start tile of object k, or false when no cell places it.
    bool Start(int object, int& x, int& y) const;
};

// Reads map N through its file list "scn\scnN_0.txt", as the game does.
BuiltMap LoadBuiltMap(int number);

}  // namespace testdata
