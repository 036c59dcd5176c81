/*
 * Draws framed windows and cursor bars from the window skin and steps the counters that animate
 * them. The Open functions scale a rectangle by a counter of 0 to 8 and pass it to a Draw
 * function, which cuts it into nine skin pieces. The free functions work on phases, counters and
 * flags that the caller owns, one call per frame. The frame colours of the two pulsing primitives
 * are shared by all Menu objects.
 */
#include "field/windows/Menu.h"

#include "engine/Game.h"
#include "engine/render/TextureSlot.h"
#include "field/windows/SpriteDraw.h"
#include "state/MapSceneEntity.h"

namespace {

constexpr uint32_t kFillColour = 0x7FFFFFFF;
constexpr uint32_t kStyledFrameColour = 0xBFFFFFFF;
constexpr int kCursorBarColumn = 160;
constexpr int kNarrowWindowColumn = 176;
constexpr int kNarrowWindowX = 28;
constexpr int kNarrowWindowWidth = 158;
constexpr int kNarrowWindowOpenHeight = 88;

// The frame colours of the two pulsing primitives: each draw uses the word its previous
// draw left.
uint32_t g_cursorBarFrameColour = 0xBFFFFFFF;
uint32_t g_narrowWindowFrameColour = 0xBFFFFFFF;

bool g_keyRepeatFlags[2] = {false, false};

void DrawSkinPiece(int x, int y, int w, int h, int srcX, int srcY, int srcSize, uint32_t colour) {
    DrawQuad(TextureSlot::WindowSkin, x, y, w, h, srcX, srcY, srcSize, srcSize, colour);
}

// The frame word after a pulsing draw: alpha pulse + 64.
uint32_t PulseFrameColour(const MapSceneEntity* mapScene) {
    // A pulse of 0 to 128 gives alpha 64 to 192, which fits the top byte; 128 gives 0xC0FFFFFF.
    const uint32_t alpha = static_cast<uint32_t>(mapScene->playState.cursorPulse + 64);
    return (alpha << 24) | 0xFFFFFF;
}

}  // namespace

bool g_cursorPulseFalling = false;

// The pointer is read once here, so g_game and its mapScene must be set before a Menu is built.
Menu::Menu() : menuMapScene_(g_game->mapScene) {}

Menu::~Menu() = default;

// The fill is a 16 x 16 cell at the top of the column; the border comes from the cell below it.
// Corners stay 4 x 4, while the edges stretch a 4 x 4 piece over the remaining w - 8 or h - 8.
void Menu::DrawNineSlice(int c, int x, int y, int w, int h, uint32_t frame) {
    DrawSkinPiece(x + 4, y + 4, w - 8, h - 8, c, 0, 16, kFillColour);
    DrawSkinPiece(x, y, 4, 4, c, 16, 4, frame);
    DrawSkinPiece(x + w - 4, y, 4, 4, c + 12, 16, 4, frame);
    DrawSkinPiece(x, y + h - 4, 4, 4, c, 28, 4, frame);
    DrawSkinPiece(x + w - 4, y + h - 4, 4, 4, c + 12, 28, 4, frame);
    DrawSkinPiece(x + 4, y, w - 8, 4, c + 4, 16, 4, frame);
    DrawSkinPiece(x, y + 4, 4, h - 8, c, 20, 4, frame);
    DrawSkinPiece(x + 4, y + h - 4, w - 8, 4, c + 4, 28, 4, frame);
    DrawSkinPiece(x + w - 4, y + 4, 4, h - 8, c + 12, 20, 4, frame);
}

void Menu::DrawStyledWindow(int x, int y, int w, int h) {
    const int column = menuMapScene_->playState.windowDesign * 16;
    DrawNineSlice(column, x, y, w, h, kStyledFrameColour);
}

void Menu::DrawCursorBar(int x, int y, int w, int h) {
    DrawNineSlice(kCursorBarColumn, x, y, w, h, g_cursorBarFrameColour);
    g_cursorBarFrameColour = PulseFrameColour(menuMapScene_);
}

void Menu::DrawNarrowWindow(int y, int h) {
    DrawNineSlice(kNarrowWindowColumn, kNarrowWindowX, y, kNarrowWindowWidth, h,
                  g_narrowWindowFrameColour);
    g_narrowWindowFrameColour = PulseFrameColour(menuMapScene_);
}

void Menu::OpenStyledWindowFromCorner(int x, int y, int w, int h, const int32_t* openCounter) {
    const int e = *openCounter;
    if (e <= 0) return;
    // The top left corner stays put; only the size follows the counter.
    DrawStyledWindow(x, y, w * e / 8, h * e / 8);
}

void Menu::OpenStyledWindowFromCentre(int x, int y, int w, int h, const int32_t* openCounter) {
    const int e = *openCounter;
    if (e <= 0) return;
    // Half of the missing size is added to x and y, which keeps the centre still: with w 200 and a
    // counter of 4, x moves by 50 and the width is 100.
    DrawStyledWindow(x + (8 - e) * w / 16, y + (8 - e) * h / 16, w * e / 8, h * e / 8);
}

void Menu::OpenCursorBar(int x, int y, int w, int h, const int32_t* openCounter) {
    const int e = *openCounter;
    if (e <= 0) return;
    // Only the height opens; the bar has its full width from the first step.
    DrawCursorBar(x, y + (8 - e) * h / 16, w, h * e / 8);
}

void Menu::OpenNarrowWindow(int, int y, int, int, const int32_t* openCounter) {
    const int e = *openCounter;
    if (e <= 0) return;
    // 11 pixels a step reach 88 at a counter of 8; at 4 the window is 44 high and starts 22 lower.
    DrawNarrowWindow(y + (8 - e) * kNarrowWindowOpenHeight / 16, e * 11);
}

void AdvanceCursorPulse(int32_t& pulse, bool& falling) {
    if (static_cast<uint32_t>(pulse) < 128u) {
        // The direction is set anew at both ends, so a flag that disagrees with the pulse lasts
        // only until the next 0 or 128.
        if (pulse == 0) falling = false;
        pulse += falling ? -4 : 4;
    } else {
        falling = true;
        pulse -= 4;
    }
}

void StepWindowOpening(int32_t& phase, int32_t& openCounter) {
    phase = static_cast<int32_t>(WindowPhase::Opening);
    // The step from 7 to 8 still leaves the phase at Opening, so opening from 0 takes nine calls.
    if (openCounter < 8) {
        ++openCounter;
    } else {
        phase = static_cast<int32_t>(WindowPhase::Opened);
        openCounter = 8;
    }
}

bool StepWindowClosing(int32_t& phase, int32_t& openCounter) {
    phase = static_cast<int32_t>(WindowPhase::Closing);
    if (openCounter < 1) {
        phase = static_cast<int32_t>(WindowPhase::Finished);
        openCounter = 0;
        return true;
    }
    --openCounter;
    return false;
}

bool& KeyRepeatFlag(KeyRepeatGroup group) { return g_keyRepeatFlags[static_cast<int>(group)]; }

int StepKeyRepeat(int32_t& counter, bool& repeating, bool lowerHeld, bool higherHeld,
                  bool confirmHeld) {
    const bool axisHeld = lowerHeld || higherHeld;
    int step = 0;
    // Lower wins when both directions are held. While Confirm is held an idle counter stays at 48,
    // so the move comes once Confirm is released.
    if (counter == kKeyRepeatIdle && !confirmHeld && axisHeld) {
        step = lowerHeld ? -1 : 1;
        counter = 0;
    }
    if (!axisHeld) {
        counter = kKeyRepeatIdle;
        repeating = false;
    } else if (counter < kKeyRepeatIdle) {
        // This also runs on the frame of the move. The first wait counts 1, 2, .. 48 and sets
        // repeating; after that 16, 32, 48 gives a move every third frame. Changing direction
        // without a release does not restart the count.
        counter += repeating ? 16 : 1;
        if (counter >= kKeyRepeatIdle) {
            counter = kKeyRepeatIdle;
            repeating = true;
        }
    }
    return step;
}
