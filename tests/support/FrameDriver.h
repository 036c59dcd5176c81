// Runs the real program headless: a program folder of its own, a fixed clock and seed,
// and keys pressed at the platform layer, so that everything above it is the real code.
#pragma once
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "engine/Program.h"
#include "support/FakeClock.h"
#include "support/TempFolder.h"

class FrameDriver {
public:
    struct Options {
        // The data folder "dir.txt" names (absolute); empty: no "dir.txt" at all.
        std::string dataFolder = TAVIN_GAME_DIR "/data/";
        // The raw "Game.ini"; empty: no file (the defaults apply).
        std::vector<uint8_t> settings = DefaultSettings();
        // Files copied beside the program (the shaders, by default).
        std::vector<std::string> besideProgram = {TAVIN_GAME_DIR "/SampleVS.cso",
                                                  TAVIN_GAME_DIR "/SamplePS.cso"};
        // The clock the program runs by; null: the driver's fake clock (no waiting).
        platform::Clock* clock = nullptr;
        // Rasterise every frame as the real program does (benchmarks); by default only the
        // frames a test reads back are drawn, the rest run their logic and batch undrawn.
        bool drawEveryFrame = false;
    };

    // The default record with an absolute data folder, silent (volumes 0).
    static std::vector<uint8_t> DefaultSettings();

    FrameDriver();
    explicit FrameDriver(const Options& options);
    ~FrameDriver();

    // Start-up; false when the program ended at once.
    bool Start();
    // Runs up to n turns of the main loop; returns how many ran.
    int RunFrames(int n);
    // Runs turns until `done` holds (tested before each turn), at most `limit` turns.
    bool RunUntil(const std::function<bool()>& done, int limit);
    // Holds a key (Windows virtual-key code) for the next `frames` turns, then lets go.
    void Press(int virtualKey, int frames = 1);
    // Ends the program (quit path when the loop saw quit, else the closing sequence).
    int Finish();

    Game& game() { return *g_game; }
    Program& program() { return program_; }
    FakeClock& clock() { return clock_; }
    const std::string& folder() const { return folder_.path(); }
    // Boxes shown so far, as "title|text".
    const std::vector<std::string>& boxes() const { return boxes_; }

private:
    TempFolder folder_;
    FakeClock clock_;
    Program program_;
    std::array<int, 256> held_{};
    std::vector<std::string> boxes_;
    bool finished_ = false;
};
