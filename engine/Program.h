// The program: single-instance start-up, the main loop, the quit path and Shutdown.
#pragma once
#include <cstdint>
#include <memory>

#include "engine/FramePacer.h"
#include "platform/Clock.h"
#include "platform/Process.h"
#include "platform/Window.h"

struct SeedAddend {
    uint32_t processId;
    uint32_t threadId;
};

extern platform::Window* g_mainWindow;
extern SeedAddend g_seedAddend;
extern platform::InstanceLock g_instanceLock;

struct RuntimeState;

// The base of every data path: "dir.txt"'s text, after the program folder when the
// settings say the data folder is relative.
void ComputeDataRoot(RuntimeState& rt);

// What ended the main loop.
enum class LoopEnd { Running, Quit, Failed };

class Program {
public:
    explicit Program(platform::Clock& clock = platform::GameClock());
    ~Program();

    // Start-up in order. False when the program is to end now (ExitCode tells how).
    bool StartUp();
    // One turn of the main loop; false once the loop has ended.
    bool Turn();
    // The quit path (after the quit message) or the closing sequence (after a failure).
    int Finish();
    // StartUp, turns until the loop ends, Finish.
    int Run();

    LoopEnd End() const { return end_; }
    FramePacer& Pacer() { return *pacer_; }

private:
    bool PumpMessage();
    void RunScene(SceneId scene);
    bool RebuildDevice();
    void Quit();
    void ClosingSequence();
    // Releases everything start-up and Game acquired, in order.
    bool Shutdown();

    platform::Clock& clock_;
    std::unique_ptr<FramePacer> pacer_;
    LoopEnd end_ = LoopEnd::Running;
    bool started_ = false;   // Game exists: Finish has work to do
    bool finished_ = false;
};
