/*
 * Makes a Game, publishes it in g_game and puts it on a clock that the test controls. MakeMap
 * comes first in a test: it allocates the planes that Cell indexes and clears the objects that
 * PlaceAt then puts back one by one. What was drawn is read out of the renderer's batch by
 * DrawnSprites.
 */
#include "field/FieldFixture.h"

#include <cmath>

#include "engine/System.h"
#include "engine/render/CDx_Gr.h"
#include "field/CBGVuDX.h"
#include "field/CObjectVuDX.h"
#include "platform/Clock.h"

void FieldTest::SetUp() {
    // Table tests call SetUp again for each case: the previous case's game goes first.
    ReleaseGame();
    platform::SetGameClock(&clock);
    game_ = new Game();
    g_game = game_;
    CBGVuDX::ResetAnimationCounters();
    CObjectVuDX::ClearWalkStates();
    CObjectVuDX::sharedWalkCounter = 0;
    // The reset comes before the scene and party size are set, so it can't overwrite them.
    scene().ResetForNewGame();
    play().currentScene = SceneId::Field;
    play().partySize = 0;  // no leader's sheet to load: these tests have no pictures
}

// The clock is a member of the fixture, so the platform must stop pointing at it before the
// fixture goes. The game is released first, while the clock is still in place.
void FieldTest::TearDown() {
    ReleaseGame();
    platform::SetGameClock(nullptr);
}

void FieldTest::ReleaseGame() {
    if (game_ == nullptr) return;
    game_->ReleaseMembers();
    delete game_;
    game_ = nullptr;
    g_game = nullptr;
}

void FieldTest::MakeMap(int width, int height, int px, int py) {
    delete[] play().mapCells;
    const size_t cells = static_cast<size_t>(kMapPlanes) * width * height;
    play().mapCells = new uint16_t[cells]();
    play().mapWidth = width;
    play().mapHeight = height;
    FieldObject& p = player();
    p.worldX = 48 * px;
    p.worldY = 48 * py;
    p.stepProgress = 48;
    p.curveIndex = 65;
    p.speed = p.baseSpeed = 3;
    CBGVuDX().PlaceObject(0);
    ClearObjects();
}

// Planes lie one after another, each row by row: on a 4 x 3 map, cell (1, 2) of plane 18 is 18 *
// 12 + 2 * 4 + 1 = 225. The reference is good until the next MakeMap.
uint16_t& FieldTest::Cell(int plane, int x, int y) {
    const int w = play().mapWidth;
    const int h = play().mapHeight;
    return play().mapCells[static_cast<size_t>(plane) * w * h + static_cast<size_t>(y) * w + x];
}

FieldObject& FieldTest::PlaceAt(int i, int x, int y, int triggerKind, int movementKind) {
    FieldObject& o = scene().fieldObjects[i];
    o.absent = 0;
    o.worldX = 48 * x;
    o.worldY = 48 * y;
    o.dirX = o.dirY = 0;
    o.stepProgress = 48;
    o.curveMove = 0;
    o.curveIndex = 65;
    o.speed = 1;
    o.phases[0] = {};
    o.phases[0].triggerKind = triggerKind;
    o.phases[0].movementKind = movementKind;
    o.phases[0].initialFacing = 10;
    o.facing = 10;
    CBGVuDX().PlaceObject(i);
    return o;
}

void FieldTest::ClearObjects() {
    for (int i = 1; i < kFieldObjectCount; ++i) {
        FieldObject& o = scene().fieldObjects[i];
        o.absent = 1;
        o.worldX = o.worldY = 0;
        o.screenX = o.screenY = -10000;  // off screen: no decisions
        o.stepProgress = 48;
        o.curveIndex = 65;
        o.phases[0] = {};
        o.phases[0].triggerKind = 9;  // neither solid nor a trigger
    }
}

std::vector<DrawnSprite> FieldTest::Drawn() const { return DrawnSprites(*game_->graphics); }

std::vector<DrawnSprite> DrawnSprites(const CDx_Gr& gr) {
    std::vector<DrawnSprite> out;
    for (uint32_t i = 0; i < gr.batchCount; ++i) {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f, u0 = 1e9f, v0 = 1e9f;
        for (const platform::GpuVertex& v : gr.vertices[i]) {
            // Undoes the scaling to clip space: x of -1, 0 and 1 gives 0, 640 and 1280, while y
            // runs the other way, with 1 at the top. 0.00138888 is a little under 1 / 720, so y is
            // off by a fraction until it is rounded.
            const float x = (v.x / 0.00078125f + 1280) / 2;
            const float y = (720 - v.y / 0.00138888f) / 2;
            x0 = std::fmin(x0, x), x1 = std::fmax(x1, x);
            y0 = std::fmin(y0, y), y1 = std::fmax(y1, y);
            u0 = std::fmin(u0, v.u), v0 = std::fmin(v0, v.v);
        }
        // A u of 0.25 is texel 128 on a large sheet and 32 on a small one.
        const float texels = gr.batchSlot[i] < TextureSlot::FirstSmall ? 512.0f : 128.0f;
        out.push_back(
            {static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
             static_cast<int>(std::lround(x1 - x0)), static_cast<int>(std::lround(y1 - y0)),
             static_cast<int>(std::lround(u0 * texels)), static_cast<int>(std::lround(v0 * texels)),
             gr.batchSlot[i], gr.batchColour[i]});
    }
    return out;
}
