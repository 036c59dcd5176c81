/*
 * Runs the caller's counter up to its idle value, slowly on a first hold and quickly once that
 * hold has run its length, remembering which of the two applies for each group.
 */
#include "battle/menu/BattleKeyRepeat.h"

namespace {

bool g_battleRepeating[2] = {false, false};

}  // namespace

void AdvanceBattleRepeat(int32_t& counter, BattleRepeatGroup group, bool axisHeld) {
    bool& repeating = g_battleRepeating[static_cast<int>(group)];
    if (!axisHeld) {
        counter = kBattleRepeatIdle;
        repeating = false;
    } else if (counter < kBattleRepeatIdle) {
        // From 0, steps of 1 take 56 frames; steps of 16 go 16, 32, 48, then 64 cut to 56, four
        // frames.
        counter += repeating ? 16 : 1;
        if (counter >= kBattleRepeatIdle) {
            counter = kBattleRepeatIdle;
            repeating = true;
        }
    }
}

void ResetBattleRepeatFlags() { g_battleRepeating[0] = g_battleRepeating[1] = false; }
