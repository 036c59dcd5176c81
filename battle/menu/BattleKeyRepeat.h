// The battle menu's key repeat: a held direction moves at once, again 56 frames later, then
// every fourth frame; Confirm does not freeze it. Its two repeating flags are its own.
#pragma once
#include <cstdint>

inline constexpr int32_t kBattleRepeatIdle = 56;

// A: target up/down, command row, list left/right. B: target mode, list up/down.
enum class BattleRepeatGroup { A = 0, B = 1 };

// -1 (Up, Left) or +1 (Down, Right) when the counter is idle and a direction of the axis is
// held, else 0. The caller sets the counter to 0 when it moves.
inline int BattleRepeatStep(int32_t counter, bool lowerHeld, bool higherHeld) {
    if (counter != kBattleRepeatIdle || !(lowerHeld || higherHeld)) return 0;
    return lowerHeld ? -1 : 1;
}

// The counter's own step after the cursor has acted this frame.
void AdvanceBattleRepeat(int32_t& counter, BattleRepeatGroup group, bool axisHeld);
// Both flags cleared (a test starts from rest).
void ResetBattleRepeatFlags();
