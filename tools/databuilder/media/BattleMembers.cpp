// Battle member sheets: every pose cell the battle stage reads, for one character (the
// foe fighters' sheet uses the same layout).
#include <algorithm>
#include <cmath>

#include "tools/databuilder/media/Figures.h"
#include "tools/databuilder/media/Pictures.h"
#include "tools/databuilder/media/WeaponHands.h"

namespace media {

namespace {

constexpr float kFeet = 76;  // feet over the shadow's middle

struct PoseCell {
    int u, v, width;
    Pose pose;
    bool stone = false;
    bool sleepMark = false;
    float shift = 0;  // the figure stands this far right of the cell's middle
};

Pose Standing() { return {}; }
Pose Arms(float front, float back, float lean = 0, float stride = 2) {
    Pose p;
    p.frontArm = front, p.backArm = back, p.lean = lean, p.stride = stride;
    return p;
}

// The figure moved (sideways, or off the ground) until the held point (in texels of the
// cell) is in reach of the front arm, which then reaches it.
void Hold(PoseCell& cell, const Look& look, const Hands& hands) {
    constexpr float kReach = 17, kHighestShoulder = 28;
    Pose& p = cell.pose;
    float sx = 0, sy = 0;
    FrontShoulder(32 + cell.shift, kFeet, p, look, sx, sy);
    const float dx = hands.frontX - sx, dy = hands.frontY - sy, d = std::hypot(dx, dy);
    if (d > kReach * look.size) {
        const float k = 1 - kReach * look.size / d;
        cell.shift += dx * k;
        // A leap for a blow from on high, the head kept inside the cell (the arm stretches).
        if (dy < 0) p.lift += std::min(-dy * k, std::max(0.0f, sy - kHighestShoulder));
    }
    p.frontHeld = true, p.frontX = cell.u + hands.frontX, p.frontY = cell.v + hands.frontY;
    if (hands.back) p.backHeld = true, p.backX = cell.u + hands.backX, p.backY = cell.v + hands.backY;
}

// The attack cells of each way of holding a weapon, steps 0..3, 4, 5 and 6..7 from the
// right, each pose's hands where the stage puts that step's weapon grip.
std::vector<PoseCell> AttackCells(int characterId, const Look& look) {
    struct Row {
        WeaponHold hold;
        int v;
        Pose poses[4];
    };
    const Row rows[] = {
        {WeaponHold::Swung, 0, {Arms(20, 190, -8, 4), Arms(0, 20, -5, 5), Arms(80, 200, 22, 9), Arms(135, 210, 30, 11)}},
        {WeaponHold::Fixed, 80, {Arms(100, 120, 0, 4), Arms(110, 130, 4, 6), Arms(90, 100, 15, 10), Arms(90, 95, 22, 12)}},
        {WeaponHold::Animated, 160, {Arms(90, 90, 0, 6), Arms(90, 75, -2, 6), Arms(90, 60, -4, 6), Arms(95, 120, 0, 6)}},
    };
    const int steps[4] = {0, 4, 5, 6};
    std::vector<PoseCell> cells;
    for (const Row& row : rows)
        for (int k = 0; k < 4; ++k) {
            PoseCell cell{448 - 64 * k, row.v, 64, row.poses[k]};
            if (row.hold == WeaponHold::Swung && k == 3) cell.pose.crouch = 0.8f;  // low at the end of the blow
            Hold(cell, look, WeaponHands(characterId, row.hold, steps[k]));
            cells.push_back(cell);
        }
    return cells;
}

std::vector<PoseCell> Cells() {
    Pose kneel = Arms(170, 160, 20, 0);
    kneel.crouch = 1;
    Pose sleep = kneel;
    sleep.eyesClosed = true;
    sleep.lean = 30;
    Pose ko;
    ko.lying = true;
    Pose hit = Arms(140, 220, -18, 4);
    Pose ready = Arms(120, 200, 8, 6);
    Pose jump = Arms(10, 170, 0, 3);
    jump.lift = 6;
    std::vector<PoseCell> cells = {
        {0, 0, 64, Standing()},                  // idle
        {128, 0, 80, ko},                        // knocked out (drawn 16 wider)
        {0, 80, 64, sleep, false, true},          // asleep
        {64, 80, 64, kneel},                     // weak or paralysed
        {128, 80, 64, hit},                      // struck
        {192, 80, 64, ready},                    // command chosen
        {0, 160, 64, Arms(60, 60, 0, 4)},        // casting
        {64, 160, 64, Arms(20, 30, -5, 4)},      // casting, arms up
        {128, 160, 64, Standing(), true},        // petrified
        {384, 336, 64, Arms(100, 200, 5, 6)},    // bare hands: ready
        {448, 336, 64, Arms(90, 200, 22, 12)},   // punch
        {448, 416, 64, Arms(5, 180, 0, 4)},      // magic released / victory hold
        {384, 416, 64, Arms(70, 80, 12, 8)},     // magic thrown forward
    };
    // Walk and run cells (32 wide): 256..384 at v 256, a stride cycle.
    const float strides[] = {0, 4, 8, 4, -2};
    for (int k = 0; k < 5; ++k) {
        Pose p = Arms(180 - strides[k] * 6, 180 + strides[k] * 6, 6, strides[k]);
        cells.push_back({256 + 32 * k, 256, 32, p});
    }
    // Victory cells (32 wide): 416, 448, 480 at v 256 and 256..352 at v 336.
    const int victory[7][2] = {{416, 256}, {448, 256}, {480, 256}, {256, 336}, {288, 336}, {320, 336}, {352, 336}};
    for (int k = 0; k < 7; ++k) {
        Pose p = k % 2 ? jump : Arms(30.0f + 20 * k, 170, 0, 3);
        cells.push_back({victory[k][0], victory[k][1], 32, p});
    }
    return cells;
}

}  // namespace

void PaintMemberSheet(Canvas& c, int characterId) {
    Look look = HeroLook(characterId);
    std::vector<PoseCell> cells = Cells();
    for (const PoseCell& cell : AttackCells(characterId, look)) cells.push_back(cell);
    for (const PoseCell& cell : cells) {
        c.SetClip(cell.u, cell.v, cell.width, 80);
        DrawBattleFigure(c, cell.u + cell.width / 2.0f + cell.shift, cell.v + kFeet, cell.pose, look);
        if (cell.stone) c.Tint(cell.u, cell.v, cell.width, 80, {170, 170, 170});
        c.Outline(cell.u, cell.v, cell.width, 80, kInk);
        if (cell.sleepMark) c.Digits(cell.u + 44, cell.v + 24, "2", {200, 220, 255}, 2);  // a "z"
    }
    c.ClearClip();
}

}  // namespace media
