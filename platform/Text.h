// UTF-16 game text and its conversion to the host's UTF-8.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

std::string ToUtf8(std::u16string_view text);
std::u16string FromUtf8(std::string_view text);

// Length of a terminated UTF-16 buffer, never past its capacity.
size_t BoundedLength(const char16_t* text, size_t capacity);

// Copies `text` into a fixed buffer of `capacity` units, always terminated. False when cut.
bool CopyText(char16_t* buffer, size_t capacity, std::u16string_view text);
// Appends `text` to the terminated text in `buffer`. False (buffer unchanged) when it does not fit.
bool AppendText(char16_t* buffer, size_t capacity, std::u16string_view text);

}  // namespace platform
