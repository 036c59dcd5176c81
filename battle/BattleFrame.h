// The battle backdrop, the picture under everything else in a battle frame.
#pragma once
#include <cstdint>

inline constexpr int kBattleBackdrops = 16;

// Backdrop n (0..15; any other value shows backdrop 0) scaled three times over the screen.
void DrawBattleBackground(int32_t backdrop);
