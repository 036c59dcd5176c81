// LoopPointsFile: a music track's loop points, "LoopStart=%u" and "LoopLength=%u" in sample
// frames, each after any ';' comment lines, read line by line as the runtime's wide text
// reader does (lines of at most 79 characters; a read past the end keeps the last line).
#pragma once
#include <cstdint>
#include <string>
#include <string_view>

struct LoopPoints {
    uint32_t loopStart;
    uint32_t loopLength;
};

// The text of a loop file's bytes: UTF-16LE (with or without its mark) or UTF-8 with its
// mark, CR LF read as LF.
std::u16string DecodeLoopPointsText(std::string_view bytes);

// The two values of a loop file's text; a value that does not parse is 0.
LoopPoints ParseLoopPoints(std::u16string_view text);
