// Processor time of this process's threads as the kernel counts it per thread (/proc).
#pragma once
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace bench {

// User plus system time, in seconds, of the thread whose stat file this is.
inline double ThreadCpuSeconds(const std::filesystem::path& statFile) {
    std::ifstream in(statFile);
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    const size_t close = text.rfind(')');  // the name may hold spaces and brackets
    if (close == std::string::npos) return 0.0;
    std::istringstream fields(text.substr(close + 2));
    std::string field;
    unsigned long long utime = 0, stime = 0;
    for (int i = 3; i <= 15 && fields >> field; ++i) {
        if (i == 14) utime = std::stoull(field);
        if (i == 15) stime = std::stoull(field);
    }
    return static_cast<double>(utime + stime) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// The calling thread's processor time.
inline double ThisThreadCpuSeconds() { return ThreadCpuSeconds("/proc/thread-self/stat"); }

// The processor time of every thread of this process but the calling one.
inline double OtherThreadsCpuSeconds() {
    namespace fs = std::filesystem;
    const std::string self = fs::read_symlink("/proc/thread-self").filename().string();
    double total = 0.0;
    for (const auto& task : fs::directory_iterator("/proc/self/task")) {
        if (task.path().filename().string() == self) continue;
        total += ThreadCpuSeconds(task.path() / "stat");
    }
    return total;
}

}  // namespace bench
