/*
 * Converts between UTF-16 and UTF-8 one code point at a time, and edits terminated UTF-16 text in
 * fixed buffers. The converters put U+FFFD in place of lone surrogates and cut sequences instead
 * of failing. The buffer functions count capacity in units, terminator included, and AppendText
 * relies on BoundedLength to find where the present text ends.
 */
#include "platform/Text.h"

namespace platform {

std::string ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        uint32_t c = text[i];
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
            text[i + 1] <= 0xDFFF) {
            // Each surrogate carries 10 bits: D83D DE00 gives 0x10000 + (0x3D << 10) + 0x200 =
            // 0x1F600, written below as F0 9F 98 80.
            c = 0x10000 + ((c - 0xD800) << 10) + (text[i + 1] - 0xDC00);
            ++i;
        } else if (c >= 0xD800 && c <= 0xDFFF) {
            c = 0xFFFD;  // a lone surrogate
        }
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::u16string FromUtf8(std::string_view text) {
    std::u16string out;
    // Enough for any input, as no sequence yields more units than it has bytes.
    out.reserve(text.size());
    size_t i = 0;
    while (i < text.size()) {
        const auto b = static_cast<unsigned char>(text[i]);
        // Stays U+FFFD for a byte that cannot start a sequence, such as a stray 0x80; only that
        // byte is consumed.
        uint32_t c = 0xFFFD;
        size_t extra = 0;
        if (b < 0x80) {
            c = b;
        } else if ((b & 0xE0) == 0xC0) {
            c = b & 0x1F;
            extra = 1;
        } else if ((b & 0xF0) == 0xE0) {
            c = b & 0x0F;
            extra = 2;
        } else if ((b & 0xF8) == 0xF0) {
            c = b & 0x07;
            extra = 3;
        }
        if (i + extra >= text.size() && extra > 0) {  // cut sequence
            out += u'\xFFFD';
            break;
        }
        for (size_t k = 1; k <= extra; ++k) {
            c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        }
        i += 1 + extra;
        if (c >= 0x10000) {
            c -= 0x10000;
            // For 0x1F600 the remainder is 0xF600, whose top 10 bits give D83D and low 10 bits
            // DE00.
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
    }
    return out;
}

size_t BoundedLength(const char16_t* text, size_t capacity) {
    size_t n = 0;
    while (n < capacity && text[n] != 0) ++n;
    // Equals `capacity` when no terminator was found, which AppendText treats as a buffer with no
    // room.
    return n;
}

bool CopyText(char16_t* buffer, size_t capacity, std::u16string_view text) {
    if (capacity == 0) return false;
    // One unit is kept for the terminator: "abcd" into a capacity of 4 stores "abc" and returns
    // false.
    const size_t n = text.size() < capacity ? text.size() : capacity - 1;
    for (size_t i = 0; i < n; ++i) buffer[i] = text[i];
    buffer[n] = 0;
    return n == text.size();
}

bool AppendText(char16_t* buffer, size_t capacity, std::u16string_view text) {
    const size_t used = BoundedLength(buffer, capacity);
    // Equality is refused too, since the terminator needs a unit: with capacity 8 and 5 used, at
    // most 2 units fit.
    if (used >= capacity || text.size() >= capacity - used) return false;
    for (size_t i = 0; i < text.size(); ++i) buffer[used + i] = text[i];
    buffer[used + text.size()] = 0;
    return true;
}

}  // namespace platform
