// Keeps the main thread's core to the main thread: every other thread of the process (the
// software rasteriser's, the audio mixer's, the music thread) is moved to the other cores.
// A GPU does its drawing off the processor; the software rasteriser instead wakes a dozen
// threads each frame, and one that lands on the main thread's core takes it for a whole
// scheduler tick at the frame wait's yield.
#pragma once
#include <sched.h>
#include <unistd.h>

#include <filesystem>
#include <string>

namespace bench {

class CoreSplit {
public:
    // Call from the main thread once the program's threads have started.
    bool Split() {
        if (sched_getaffinity(0, sizeof(all_), &all_) != 0) return false;
        const int kept = sched_getcpu();
        if (kept < 0 || CPU_COUNT(&all_) < 2 || !CPU_ISSET(kept, &all_)) return false;
        cpu_set_t one, others = all_;
        CPU_ZERO(&one);
        CPU_SET(kept, &one);
        CPU_CLR(kept, &others);
        const std::string self = std::to_string(gettid());
        for (const auto& task : std::filesystem::directory_iterator("/proc/self/task")) {
            const std::string tid = task.path().filename().string();
            const bool main = tid == self;
            if (sched_setaffinity(std::stoi(tid), sizeof(cpu_set_t), main ? &one : &others) != 0)
                return false;
        }
        split_ = true;
        return true;
    }
    // Threads may run anywhere again (the program's own threads have ended by then).
    ~CoreSplit() {
        if (split_) sched_setaffinity(0, sizeof(all_), &all_);
    }

private:
    cpu_set_t all_{};
    bool split_ = false;
};

}  // namespace bench
