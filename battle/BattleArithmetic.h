// Shared battle arithmetic: signed 32-bit values, divisions truncating toward zero.
#pragma once
#include <cstdint>

class GameRandom;

// The spread of a battle amount: for a positive base d, d - d/64 + r/32 with r drawn from
// 0..d-1 (a value a little below to a little above d). A base of 0 or less has no range to
// draw from: it gives 0 and draws nothing, and the caller applies its own least amount.
int32_t SpreadAmount(int32_t base, GameRandom& random);
