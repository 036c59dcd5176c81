/*
 * Builds output files in memory as a zero-filled byte image that grows on demand, then writes them
 * to disk. The wider Put methods break a value into bytes and end in Put8, the one place that
 * grows the image, so records can be filled in any order. The text helpers convert UTF-8 to UTF-16
 * units, check them against the drawable ranges and append them after a byte-order mark. Failures
 * are thrown as BuildError.
 */
#include "tools/databuilder/Output.h"

#include <cstdio>
#include <cstring>
#include <fstream>

namespace databuilder {

// Only ever grows the image; a write past the end leaves zeros in the gap. Put8 at 10 on an empty
// image gives 11 bytes.
void Bytes::Reserve(size_t end) {
    if (data_.size() < end) data_.resize(end, 0);
}

// Keeps the low eight bits of the value, so 300 is stored as 44.
void Bytes::Put8(size_t at, int value) {
    Reserve(at + 1);
    data_[at] = static_cast<uint8_t>(value);
}

void Bytes::Put16(size_t at, int value) {
    Put8(at, value & 0xFF);
    Put8(at + 1, (value >> 8) & 0xFF);
}

// Shifting the unsigned copy keeps the bit pattern of negative values: -1 becomes four FF bytes.
void Bytes::Put32(size_t at, int32_t value) {
    auto bits = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i) Put8(at + i, static_cast<int>((bits >> (8 * i)) & 0xFF));
}

void Bytes::PutFloat(size_t at, float value) {
    uint32_t bits;
    std::memcpy(&bits, &value, sizeof bits);
    Put32(at, static_cast<int32_t>(bits));
}

void Bytes::Append16(char16_t unit) { Put16(data_.size(), unit); }

void Bytes::AppendText(std::u16string_view text) {
    for (char16_t unit : text) Append16(unit);
}

std::u16string ToUtf16(std::string_view utf8) {
    std::u16string out;
    size_t i = 0;
    while (i < utf8.size()) {
        auto lead = static_cast<unsigned char>(utf8[i]);
        // The lead byte's high bits give the number of continuation bytes; -1 marks a byte that
        // cannot start a sequence.
        int extra = lead < 0x80           ? 0
                    : (lead >> 5) == 0x06 ? 1
                    : (lead >> 4) == 0x0E ? 2
                    : (lead >> 3) == 0x1E ? 3
                                          : -1;
        if (extra < 0) throw BuildError("malformed UTF-8");
        // The mask strips the length marker: 0x1F, 0x0F or 0x07 for one, two or three further
        // bytes.
        uint32_t code = extra == 0 ? lead : lead & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            if (i + k >= utf8.size()) throw BuildError("malformed UTF-8");
            auto next = static_cast<unsigned char>(utf8[i + k]);
            if ((next & 0xC0) != 0x80) throw BuildError("malformed UTF-8");
            code = (code << 6) | (next & 0x3F);
        }
        i += extra + 1;
        if (code >= 0x10000) {
            // Code points above U+FFFF need a surrogate pair: U+1F600 leaves 0xF600, which splits
            // into D83D and DE00.
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
    return out;
}

// Tests single units, and no range covers surrogates, so a character that needs a pair is refused.
// CR and LF are outside too, so callers check text before adding line ends.
bool InRepertoire(char16_t unit) {
    struct Range {
        char16_t first, last;
    };
    static constexpr Range kRanges[] = {{0x0020, 0x007F}, {0x2160, 0x217F}, {0x25A0, 0x25FF},
                                        {0x3000, 0x30FF}, {0x31F0, 0x31FF}, {0x4E00, 0x9FFF},
                                        {0xFF00, 0xFFEF}};
    for (const Range& range : kRanges) {
        if (unit >= range.first && unit <= range.last) return true;
    }
    return false;
}

void RequireRepertoire(std::u16string_view text, const std::string& where) {
    for (char16_t unit : text) {
        if (!InRepertoire(unit)) {
            char code[16];
            std::snprintf(code, sizeof code, "U+%04X", static_cast<unsigned>(unit));
            throw BuildError(where + ": character " + code + " cannot be drawn by the game");
        }
    }
}

Bytes Utf16File(std::u16string_view text) {
    Bytes bytes;
    bytes.Append16(0xFEFF);
    bytes.AppendText(text);
    return bytes;
}

Bytes FileNameList(const std::vector<std::u16string>& names, size_t lineCount) {
    Bytes bytes;
    bytes.Append16(0xFEFF);
    for (size_t line = 0; line < lineCount; ++line) {
        std::u16string name = line < names.size() ? names[line] : std::u16string();
        if (name.size() > 16) throw BuildError("file name longer than 16 characters");
        name.resize(16, u'\0');
        bytes.AppendText(name);
        bytes.AppendText(u"\r\n");
    }
    return bytes;
}

void WriteGameFile(const std::filesystem::path& root, std::string_view gamePath,
                   const Bytes& bytes) {
    std::string relative(gamePath);
    for (char& c : relative) {
        if (c == '\\') c = '/';
    }
    std::filesystem::path path = root / relative;
    std::filesystem::create_directories(path.parent_path());
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data().data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out) throw BuildError("cannot write " + path.string());
}

}  // namespace databuilder
