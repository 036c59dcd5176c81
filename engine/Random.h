// The game's random numbers: a fresh MT19937 per call site, seeded with the time in
// whole seconds plus the process and thread ids of the main window.
#pragma once
#include <cstdint>
#include <random>

class GameRandom {
public:
    GameRandom();
    explicit GameRandom(uint32_t seed) : engine_(seed) {}

    // A uniform draw from lo..hi (closed), by rejection on the 64-bit product.
    int32_t Range(int32_t lo, int32_t hi);
    // True with p percent: a draw of 0..99 below p.
    bool Percent(int32_t p) { return Range(0, 99) < p; }

private:
    std::mt19937 engine_;
};
