#include "field/CBGVuDX.h"

#include "engine/Game.h"
#include "engine/System.h"
#include "engine/render/CDx_Gr.h"
#include "state/MapSceneEntity.h"

namespace {

struct PlaneStyle {
    int32_t slot;
    uint32_t colour;
    bool animated;
};

constexpr uint32_t kOpaque = 0xFFFFFFFFu;
constexpr uint32_t kHalf = 0x7FFFFFFFu;

// Group 0 is planes 0..9, group 1 planes 10..16.
constexpr PlaneStyle kPlanes[kTilePlanes] = {
    {160, kOpaque, false}, {161, kOpaque, true},  {163, kHalf, false},   {162, kOpaque, false},
    {160, kOpaque, false}, {161, kOpaque, true},  {163, kHalf, false},   {162, kOpaque, false},
    {163, kHalf, false},   {163, kHalf, false},   {164, kOpaque, false}, {165, kOpaque, true},
    {167, kHalf, false},   {166, kOpaque, false}, {167, kHalf, false},   {167, kHalf, false},
    {167, kHalf, false},
};

constexpr int kRowsDrawn = 17;
constexpr int kColumnsDrawn = 28;
constexpr int kFirstFastRow = 2048;  // cells from tile row 8 animate four times as fast

// The tile animation runs for the whole run, across maps.
int g_counterA = 0;
int g_counterB = 0;

}  // namespace

CBGVuDX::CBGVuDX()
    : system_(g_game->system), mapScene_(g_game->mapScene), graphics_(g_game->graphics) {}

int CBGVuDX::AnimationCounterA() { return g_counterA; }
int CBGVuDX::AnimationCounterB() { return g_counterB; }
void CBGVuDX::ResetAnimationCounters() { g_counterA = g_counterB = 0; }

void CBGVuDX::DrawLayers(int group) {
    const PlayState& play = *mapScene_->GetPlayState();
    const FieldObject& p = mapScene_->fieldObjects[0];
    if (play.mapCells != nullptr && play.mapWidth > 0 && play.mapHeight > 0) {
        // The part of the current step the map has scrolled.
        const int ox = p.dirX * p.scrollX * p.stepProgress;
        const int oy = p.dirY * p.scrollY * p.stepProgress;
        const int firstColumn = p.scrollOriginX / kTileSize;
        const int firstRow = p.scrollOriginY / kTileSize;
        const int first = group == 0 ? 0 : 10;
        const int last = group == 0 ? 9 : 16;
        for (int plane = first; plane <= last; ++plane) {
            DrawPlane(plane, firstColumn, firstRow, ox, oy);
        }
    }
    if (group == 0) {
        g_counterA = (g_counterA + 1) % 48;
        g_counterB = (g_counterB + 4) % 48;
    }
}

void CBGVuDX::DrawPlane(int plane, int firstColumn, int firstRow, int ox, int oy) {
    const PlayState& play = *mapScene_->GetPlayState();
    const int width = play.mapWidth;
    const int height = play.mapHeight;
    const uint16_t* cells = play.mapCells + static_cast<size_t>(plane) * width * height;
    const PlaneStyle& style = kPlanes[plane];
    const int frameA = g_counterA / 12;
    const int frameB = g_counterB / 12;

    SpriteRecord s{};
    s.width = s.height = kTileSize;
    s.srcWidth = s.srcHeight = 16;
    s.scaleX = s.scaleY = 1.0f;
    s.colour = style.colour;
    s.textureSlot = style.slot;
    // Only cells inside the map are read: on small maps or at the edges the window of
    // 17 x 28 cells would otherwise wrap into the next row or run past the plane.
    for (int k = 0; k < kRowsDrawn; ++k) {
        const int row = firstRow + k;
        if (row < 0 || row >= height) continue;
        const uint16_t* rowCells = cells + static_cast<size_t>(row) * width;
        for (int j = 0; j < kColumnsDrawn; ++j) {
            const int column = firstColumn + j;
            if (column < 0 || column >= width) continue;
            int value = rowCells[column];
            if (value == 0) continue;
            if (style.animated) value += value < kFirstFastRow ? frameA : frameB;
            s.x = -32 - ox + kTileSize * j;
            s.y = -48 - oy + kTileSize * k;
            s.srcX = 16 * (value & 0xFF);
            s.srcY = 16 * ((value >> 8) & 0xFF);
            graphics_->DrawSprite(&s);
        }
    }
}

void CBGVuDX::UpdateCamera() {
    const ScreenSettings& screen = *system_->GetScreenSettings();
    const PlayState& play = *mapScene_->GetPlayState();
    FieldObject& p = mapScene_->fieldObjects[0];
    const int hw = screen.viewWidth / 2;
    const int hh = screen.viewHeight / 2;
    const int mw = kTileSize * play.mapWidth;
    const int mh = kTileSize * play.mapHeight;

    p.stepX = p.stepY = 0;
    p.scrollX = p.scrollY = 1;
    // One axis: at the map's ends the player walks on screen and the origin stays; on
    // the tile where scrolling would start, a step toward the end walks on screen.
    auto axis = [&p](int world, int dir, int low, int high, int lowEdge, int highEdge, int half,
                     int32_t& step, int32_t& scroll, int32_t& origin) {
        if (world <= low || world >= high) {
            step = p.speed;
            scroll = 0;
        } else if ((world == lowEdge && dir == -1) || (world == highEdge && dir == 1)) {
            step = p.speed;
            scroll = 0;
            origin = world - half;
        } else {
            origin = world - half;
        }
    };
    axis(p.worldX, p.dirX, hw - 48, mw - hw - 48, hw, mw - hw - 96, hw, p.stepX, p.scrollX,
         p.scrollOriginX);
    if ((screen.viewHeight / kTileSize) % 2 == 1) {
        axis(p.worldY, p.dirY, hh - 24, mh - hh - 24, hh + 24, mh - hh - 72, hh, p.stepY, p.scrollY,
             p.scrollOriginY);
    } else {
        axis(p.worldY, p.dirY, hh - 48, mh - hh - 48, hh, mh - hh - 96, hh, p.stepY, p.scrollY,
             p.scrollOriginY);
    }
}

void CBGVuDX::PlaceObject(int objectIndex) {
    if (objectIndex < 0 || objectIndex >= kFieldObjectCount) return;
    const ScreenSettings& screen = *system_->GetScreenSettings();
    const PlayState& play = *mapScene_->GetPlayState();
    const FieldObject& p = mapScene_->fieldObjects[0];
    FieldObject& o = mapScene_->fieldObjects[objectIndex];
    const int vw = screen.viewWidth;
    const int vh = screen.viewHeight;
    const int hw = vw / 2;
    const int hh = vh / 2;

    // The horizontal rule; the vertical one too when the view has an even number of rows.
    auto even = [](int world, int playerWorld, int half, int tiles, int view, int32_t& origin,
                   int32_t& screenPos) {
        if (playerWorld <= half) {
            origin = 0;
        } else if (playerWorld < kTileSize * tiles - half) {
            origin = playerWorld - half;
        } else {
            origin = kTileSize * (tiles - 2) - view;
        }
        screenPos = world - origin;
    };
    even(o.worldX, p.worldX, hw, play.mapWidth, vw, o.scrollOriginX, o.screenX);
    if ((vh / kTileSize) % 2 == 0) {
        even(o.worldY, p.worldY, hh, play.mapHeight, vh, o.scrollOriginY, o.screenY);
        return;
    }
    // An odd number of rows: the view is half a tile off the tile grid.
    const int mh = kTileSize * play.mapHeight;
    if (p.worldY <= hh) {
        o.scrollOriginY = 24;
        o.screenY = o.worldY - 24;
    } else if (p.worldY < mh - hh) {
        o.screenY = o.worldY - p.worldY + hh;
        o.scrollOriginY = p.worldY - hh - 24;
    } else {
        o.scrollOriginY = mh - vh - 72;
        o.screenY = o.worldY - o.scrollOriginY;
    }
}
