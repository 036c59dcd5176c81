/*
 * Reads the built game data back for the tests. LoadBuiltMap starts from a map's list file, takes
 * the names of its cell, phase and formation files from it and decodes them into one BuiltMap.
 * Numbers are put together byte by byte in little-endian order, so the result does not depend on
 * the host.
 */
#include "data/BuiltData.h"

#include <fstream>
#include <iterator>
#include <stdexcept>

namespace testdata {

namespace fs = std::filesystem;

fs::path GameDir() { return fs::path(TAVIN_GAME_DIR); }
fs::path DataDir() { return GameDir() / "data"; }

std::vector<uint8_t> ReadBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path.string());
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
}

std::u16string ReadUtf16(const fs::path& path) {
    std::vector<uint8_t> bytes = ReadBytes(path);
    std::u16string text;
    // Without the FF FE mark the text comes back empty, not as an error; an odd last byte is
    // dropped.
    if (bytes.size() < 2 || bytes[0] != 0xFF || bytes[1] != 0xFE) return text;
    for (size_t i = 2; i + 1 < bytes.size(); i += 2) {
        text.push_back(static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)));
    }
    return text;
}

fs::path DataFile(const std::string& gamePath) {
    std::string relative = gamePath;
    for (char& c : relative) {
        if (c == '\\') c = '/';
    }
    return DataDir() / relative;
}

int32_t Int32At(const std::vector<uint8_t>& bytes, size_t at) {
    uint32_t value = 0;
    // `at` throws when the value runs past the end.
    for (int i = 3; i >= 0; --i) value = (value << 8) | bytes.at(at + i);
    return static_cast<int32_t>(value);
}

int Int16At(const std::vector<uint8_t>& bytes, size_t at) {
    return static_cast<int16_t>(bytes.at(at) | (bytes.at(at + 1) << 8));
}

uint16_t BuiltMap::Cell(int plane, int x, int y) const {
    return planes.at(static_cast<size_t>(plane) * width * height + static_cast<size_t>(y) * width +
                     x);
}

// Plane 18 stores the object number plus one. When nothing is found, x and y are left past the
// map, so use them only on true.
bool BuiltMap::Start(int object, int& x, int& y) const {
    for (y = 0; y < height; ++y) {
        for (x = 0; x < width; ++x) {
            if (Cell(18, x, y) == object + 1) return true;
        }
    }
    return false;
}

std::string ListEntry(const std::u16string& list, size_t k) {
    std::string name;
    // Entries start every 18 units, but at most 16 belong to the name: entry 9 starts at unit 162.
    for (size_t u = 0; u < 16 && 18 * k + u < list.size(); ++u) {
        char16_t unit = list[18 * k + u];
        if (unit == 0) break;
        name.push_back(static_cast<char>(unit));
    }
    return name;
}

BuiltMap LoadBuiltMap(int number) {
    BuiltMap map;
    map.number = number;
    std::u16string list = ReadUtf16(DataFile("scn\\scn" + std::to_string(number) + "_0.txt"));
    std::vector<uint8_t> cells = ReadBytes(DataFile(ListEntry(list, 0)));
    map.width = Int32At(cells, 8);
    map.height = Int32At(cells, 12);
    // A 20 by 15 map has 19 * 300 = 5700 cells and needs at least 11420 bytes with the header.
    size_t count = 19 * static_cast<size_t>(map.width) * map.height;
    if (cells.size() < 20 + 2 * count) throw std::runtime_error("short cell file");
    for (size_t i = 0; i < count; ++i)
        map.planes.push_back(cells[20 + 2 * i] | (cells[21 + 2 * i] << 8));
    std::vector<uint8_t> phase = ReadBytes(DataFile(ListEntry(list, 1)));
    for (size_t k = 0; k < 255; ++k) {
        // Bytes missing from a short file stay 0.
        std::array<uint8_t, 9> record{};
        for (size_t f = 0; f < 9 && 256 * k + f < phase.size(); ++f) record[f] = phase[256 * k + f];
        map.objects.push_back(record);
    }
    map.formations = ReadBytes(DataFile(ListEntry(list, 9)));
    map.formations.resize(256 * 200, 0);
    return map;
}

}  // namespace testdata
