// Menu: the base of every window view. It draws the window primitives from the window
// skin; the phase steps, the cursor pulse and the key repeat below are shared by every
// window owner.
#pragma once
#include <cstdint>

#include "state/MenuState.h"

class MapSceneEntity;

class Menu {
public:
    // Takes the game-state record from Game.
    Menu();
    virtual ~Menu();

    // A window of the current design, framed at the constant frame colour.
    void DrawStyledWindow(int x, int y, int w, int h);
    // The cursor and highlight bar; its frame follows the cursor pulse one draw late.
    void DrawCursorBar(int x, int y, int w, int h);
    // The narrow window at x 28, 158 wide (the field menu's target marker).
    void DrawNarrowWindow(int y, int h);

    // The same, sized by an open counter 0..8 (nothing while it is 0 or below).
    void OpenStyledWindowFromCorner(int x, int y, int w, int h, const int32_t* openCounter);
    void OpenStyledWindowFromCentre(int x, int y, int w, int h, const int32_t* openCounter);
    void OpenCursorBar(int x, int y, int w, int h, const int32_t* openCounter);
    // Always 88 high when open: x, w and h are not used.
    void OpenNarrowWindow(int x, int y, int w, int h, const int32_t* openCounter);

protected:
    MapSceneEntity* menuMapScene_;

private:
    void DrawNineSlice(int column, int x, int y, int w, int h, uint32_t frameColour);
};

// The field menu's cursor-pulse direction (the other window owners keep their own).
extern bool g_cursorPulseFalling;

// One frame of the cursor pulse: a triangle 0, 4, .., 128, 124, .., 0 of period 64.
void AdvanceCursorPulse(int32_t& pulse, bool& falling);

namespace window {
// A window phase as MenuState's phase fields hold it.
inline constexpr int32_t Phase(WindowPhase phase) { return static_cast<int32_t>(phase); }
}  // namespace window

// A window is present (drawn, owning its keys) while its phase is Opening..Finished.
inline bool WindowPresent(int32_t phase) { return static_cast<uint32_t>(phase - 1) < 16u; }

// One Opening frame: the counter rises to 8; the frame after it reaches 8 the window is
// Opened.
void StepWindowOpening(int32_t& phase, int32_t& openCounter);
// One Closing frame: the counter falls to 0; the frame after, the window is Finished.
// True on the frame it becomes Finished (the owner's close action runs then).
bool StepWindowClosing(int32_t& phase, int32_t& openCounter);

// The two groups whose cursors share one repeating flag: A the command and member cursors
// and every left/right cursor, B every list-row and target cursor.
enum class KeyRepeatGroup { A = 0, B = 1 };
bool& KeyRepeatFlag(KeyRepeatGroup group);

inline constexpr int32_t kKeyRepeatIdle = 48;

// One frame of a cursor's key repeat on one axis, given whether its lower (Up, Left) and
// higher (Down, Right) direction and Confirm are held. -1 or +1 when the cursor moves this
// frame, else 0. A held key moves at once, 48 frames later, then every third frame.
int StepKeyRepeat(int32_t& counter, bool& repeating, bool lowerHeld, bool higherHeld,
                  bool confirmHeld);

// A cursor moved by `step` over 0..count-1, wrapping at both ends.
inline int32_t WrapCursor(int32_t cursor, int step, int32_t count) {
    return ((cursor + step) % count + count) % count;
}
