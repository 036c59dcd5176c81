// The window skin: designs 0..9 in columns 0..144, the cursor bar at 160, the narrow
// window at 176. A column holds a 16x16 fill cell at y 0 and a frame cell at y 16 whose
// 4x4 corners and edges are stretched around a window.
#include "tools/databuilder/media/Pictures.h"

namespace media {

namespace {

struct Design {
    Rgb fill, frame;
};

constexpr Design kDesigns[10] = {
    {{20, 30, 110}, {220, 230, 255}},  {{20, 80, 40}, {210, 255, 210}},
    {{100, 20, 40}, {255, 220, 220}},  {{70, 70, 80}, {235, 235, 240}},
    {{90, 60, 30}, {250, 230, 180}},   {{10, 90, 100}, {200, 255, 250}},
    {{60, 20, 100}, {235, 210, 255}},  {{10, 10, 15}, {200, 200, 200}},
    {{50, 110, 170}, {255, 255, 255}}, {{120, 90, 10}, {255, 240, 160}},
};

void Column(Canvas& c, int x, Rgb fill, Rgb frame) {
    c.Fill(x, 0, 16, 16, fill);
    // Frame cell: a light 2-pixel band inside a dark line, with rounded corners.
    Rgb dark = Shade(frame, 0.45f);
    int y = 16;
    c.Fill(x, y, 16, 16, frame);
    c.Frame(x, y, 16, 16, dark);
    c.Frame(x + 3, y + 3, 10, 10, dark);
    c.Fill(x + 4, y + 4, 8, 8, fill);  // the centre is never drawn
    for (int cx : {x, x + 15})
        for (int cy : {y, y + 15}) c.SetIndex(cx, cy, 0);
}

}  // namespace

void PaintWindowSkin(Canvas& c) {
    for (int d = 0; d < 10; ++d) Column(c, d * 16, kDesigns[d].fill, kDesigns[d].frame);
    Column(c, 160, {250, 240, 170}, {255, 255, 255});  // cursor bar
    Column(c, 176, {150, 200, 255}, {255, 255, 255});  // narrow window (target marker)
}

}  // namespace media
