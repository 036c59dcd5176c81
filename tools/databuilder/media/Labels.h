// Coordinate labels for the media preview tool, so that a wrong cell shows on a look at
// a sheet; the game's own pictures carry none.
#pragma once
#include <string>

#include "tools/databuilder/media/Canvas.h"

namespace media {

constexpr Rgb kLabel{255, 255, 120};

// Writes "u,v" in small digits at the cell's top-left corner.
inline void LabelCell(Canvas& c, int u, int v) {
    std::string text = std::to_string(u) + "," + std::to_string(v);
    c.Fill(u, v, static_cast<int>(text.size()) * 4 + 1, 7, {30, 30, 40});
    c.Digits(u + 1, v + 1, text, kLabel);
}

}  // namespace media
