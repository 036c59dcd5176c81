// Battle member sheets: every pose cell the battle stage reads, for one character (the
// foe fighters' sheet uses the same layout).
#include "tools/databuilder/media/Figures.h"
#include "tools/databuilder/media/Pictures.h"

namespace media {

namespace {

constexpr float kFeet = 76;  // feet over the shadow's middle

struct PoseCell {
    int u, v, width;
    Pose pose;
    bool stone = false;
    bool sleepMark = false;
};

Pose Standing() { return {}; }
Pose Arms(float front, float back, float lean = 0, float stride = 2) {
    Pose p;
    p.frontArm = front, p.backArm = back, p.lean = lean, p.stride = stride;
    return p;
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
        {448, 0, 64, Arms(20, 190, -5, 4)},      // swung weapon: raised
        {384, 0, 64, Arms(0, 200, -10, 6)},      // high over the head
        {320, 0, 64, Arms(80, 200, 12, 8)},      // the swing
        {256, 0, 64, Arms(135, 210, 20, 10)},    // followed through
        {0, 80, 64, sleep, false, true},          // asleep
        {64, 80, 64, kneel},                     // weak or paralysed
        {128, 80, 64, hit},                      // struck
        {192, 80, 64, ready},                    // command chosen
        {448, 80, 64, Arms(100, 120, 0, 4)},     // thrust weapon: ready
        {384, 80, 64, Arms(110, 130, -8, 6)},    // drawn back
        {320, 80, 64, Arms(90, 100, 15, 10)},    // thrust
        {256, 80, 64, Arms(90, 95, 25, 12)},     // full reach
        {0, 160, 64, Arms(60, 60, 0, 4)},        // casting
        {64, 160, 64, Arms(20, 30, -5, 4)},      // casting, arms up
        {128, 160, 64, Standing(), true},        // petrified
        {448, 160, 64, Arms(90, 90, 0, 6)},      // aimed weapon: ready
        {384, 160, 64, Arms(90, 75, -4, 6)},
        {320, 160, 64, Arms(90, 60, -8, 6)},
        {256, 160, 64, Arms(95, 120, 6, 6)},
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
    for (const PoseCell& cell : Cells()) {
        c.SetClip(cell.u, cell.v, cell.width, 80);
        DrawBattleFigure(c, cell.u + cell.width / 2.0f, cell.v + kFeet, cell.pose, look);
        if (cell.stone) c.Tint(cell.u, cell.v, cell.width, 80, {170, 170, 170});
        c.Outline(cell.u, cell.v, cell.width, 80, kInk);
        if (cell.sleepMark) c.Digits(cell.u + 44, cell.v + 24, "2", {200, 220, 255}, 2);  // a "z"
    }
    c.ClearClip();
}

}  // namespace media
