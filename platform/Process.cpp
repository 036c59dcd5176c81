/*
 * Keeps process-wide state for the game: two advisory file locks, the ids used as seeds and the
 * screen saver setting. One lock stands for the running instance, the other for its window, and
 * each lasts as long as its descriptor stays open. A second copy that fails to acquire the first
 * can probe the second.
 */
#include "platform/Process.h"

#include <SDL.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <string>

#include "platform/Files.h"
#include "platform/Text.h"

namespace platform {
namespace {

// Only the pointer is kept, so the ids must outlive their use; null brings the real ones back.
const ProcessIds* g_fixedIds = nullptr;
bool g_screenSaverWasEnabled = true;
bool g_screenSaverTouched = false;

int OpenLockFile(const char* name) {
    std::string host;
    if (!ResolveHostPath(ProgramFolder() + FromUtf8(name), host, false)) return -1;
    // Close-on-exec keeps a program started from here from inheriting the descriptor and holding
    // the lock on.
    int fd = ::open(host.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) {
        // A read-only program folder: fall back to the temporary folder, per user.
        const std::string fallback =
            "/tmp/" + std::string(name) + "-" + std::to_string(getuid()) + "-" +
            std::to_string(std::hash<std::string>{}(host));
        fd = ::open(fallback.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    }
    return fd;
}

}  // namespace

InstanceLock::~InstanceLock() { Release(); }

bool InstanceLock::Acquire() {
    if (lockFd_ < 0) lockFd_ = OpenLockFile("Tavin.lock");
    if (lockFd_ < 0) return true;  // no lock can be had: run (as with no mutex)
    return flock(lockFd_, LOCK_EX | LOCK_NB) == 0;
}

bool InstanceLock::OtherHasWindow() {
    const int fd = OpenLockFile("Tavin.window.lock");
    if (fd < 0) return false;
    // A shared lock is refused only while someone holds the exclusive one, so two probes don't
    // disturb each other. This descriptor is separate from windowFd_, so a mark set by this same
    // object would count too.
    const bool held = flock(fd, LOCK_SH | LOCK_NB) != 0;
    ::close(fd);
    return held;
}

void InstanceLock::MarkWindow() {
    if (windowFd_ < 0) windowFd_ = OpenLockFile("Tavin.window.lock");
    if (windowFd_ >= 0) flock(windowFd_, LOCK_EX | LOCK_NB);
}

void InstanceLock::ClearWindowMark() {
    // Closing the descriptor drops its lock.
    if (windowFd_ >= 0) ::close(windowFd_);
    windowFd_ = -1;
}

void InstanceLock::Release() {
    if (windowFd_ >= 0) ::close(windowFd_);
    if (lockFd_ >= 0) ::close(lockFd_);
    windowFd_ = lockFd_ = -1;
}

ProcessIds CurrentProcessIds() {
    if (g_fixedIds != nullptr) return *g_fixedIds;
    return {static_cast<uint32_t>(getpid()), static_cast<uint32_t>(syscall(SYS_gettid))};
}

void SetSeedIds(const ProcessIds* ids) { g_fixedIds = ids; }

void DisableScreenSaver() {
    // The user's setting is read only on the first call; a repeated call would otherwise record
    // our own disabled state.
    if (!g_screenSaverTouched) {
        g_screenSaverWasEnabled = SDL_IsScreenSaverEnabled() == SDL_TRUE;
        g_screenSaverTouched = true;
    }
    SDL_DisableScreenSaver();
}

void RestoreScreenSaver() {
    if (g_screenSaverTouched && g_screenSaverWasEnabled) SDL_EnableScreenSaver();
    g_screenSaverTouched = false;
}

void KeepDisplayAwake() {
    // SDL keeps the display awake while the screen saver is disabled; nothing per frame.
}

}  // namespace platform
