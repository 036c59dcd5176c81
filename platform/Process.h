// Process-level services: the single-instance lock, the ids that seed random numbers,
// the screen saver.
#pragma once
#include <cstdint>
#include <string_view>

namespace platform {

// The single-instance lock, held with flock in the program folder until the process
// ends. A second lock marks that the window exists.
class InstanceLock {
public:
    ~InstanceLock();
    // True when this process took the lock; false when another copy holds it.
    bool Acquire();
    // True when the copy holding the lock has its window.
    bool OtherHasWindow();
    // This process's window exists (held until ClearWindowMark, Release or exit).
    void MarkWindow();
    void ClearWindowMark();
    void Release();

private:
    int lockFd_ = -1;
    int windowFd_ = -1;
};

// Process id and thread id of the main thread (fixed by tests through SetSeedIds).
struct ProcessIds {
    uint32_t processId;
    uint32_t threadId;
};
ProcessIds CurrentProcessIds();
void SetSeedIds(const ProcessIds* ids);

// Screen saver: switched off while the game runs, restored at exit.
void DisableScreenSaver();
void RestoreScreenSaver();
// Holds the display awake for one more frame.
void KeepDisplayAwake();

}  // namespace platform
