/*
 * Checks how a window rectangle is corrected while one of its edges or corners is dragged. Each
 * table row gives the edge code, the rectangle before and the one expected after the call, and one
 * test runs them all. The 16:9 rule applies to the client area, so the frame sizes are taken off
 * before scaling and added back afterwards.
 */
#include <gtest/gtest.h>

#include "engine/WndProc.h"

namespace {

struct SizingCase {
    // 1 and 2 are the left and right edges, where the width decides: 656 - 16 = 640 gives 360, +
    // 39 = 399. 3 and 6 are top and bottom, where the height decides. 4, 5, 7 and 8 are the
    // corners; the too short side grows and the opposite corner stays put.
    uintptr_t edge;
    platform::Rect in;
    platform::Rect out;
};

// The layer's frames: 16 across (4 x 4) and 39 down (caption 23 + 4 x 4).
// Tall: client 640 x 961, whose width for 16:9 is 1708 (+16 = 1724).
// Wide: client 1984 x 360, whose height for 16:9 is 1116 (+39 = 1155).
const SizingCase kCases[] = {
    {1, {0, 0, 1616, 500}, {0, 0, 1616, 939}},
    {2, {0, 0, 656, 100}, {0, 0, 656, 399}},
    {3, {0, 0, 100, 399}, {0, 0, 656, 399}},
    {6, {10, 20, 50, 779}, {10, 20, 1306, 779}},
    {4, {0, 0, 656, 1000}, {-1068, 0, 656, 1000}},
    {4, {0, 0, 2000, 399}, {0, -756, 2000, 399}},
    {5, {0, 0, 656, 1000}, {0, 0, 1724, 1000}},
    {5, {0, 0, 2000, 399}, {0, -756, 2000, 399}},
    {7, {0, 0, 656, 1000}, {-1068, 0, 656, 1000}},
    {7, {0, 0, 2000, 399}, {0, 0, 2000, 1155}},
    {8, {0, 0, 656, 1000}, {0, 0, 1724, 1000}},
    {8, {0, 0, 2000, 399}, {0, 0, 2000, 1155}},
    {8, {0, 0, 1296, 759}, {0, 0, 1296, 759}},  // already 16:9
    {0, {1, 2, 3, 4}, {1, 2, 3, 4}},            // unknown edges change nothing
    {9, {1, 2, 3, 4}, {1, 2, 3, 4}},
};

}  // namespace

TEST(KeepAspectWhileSizing, EveryEdgeKeepsTheClientAt16By9) {
    for (const auto& c : kCases) {
        platform::Rect r = c.in;
        KeepAspectWhileSizing(c.edge, &r);
        EXPECT_EQ(r.left, c.out.left) << "edge " << c.edge << " right " << c.in.right;
        EXPECT_EQ(r.top, c.out.top) << "edge " << c.edge << " right " << c.in.right;
        EXPECT_EQ(r.right, c.out.right) << "edge " << c.edge << " right " << c.in.right;
        EXPECT_EQ(r.bottom, c.out.bottom) << "edge " << c.edge << " right " << c.in.right;
    }
}
