/*
 * Runs one program inside a temporary folder by pointing the platform layer's process-wide hooks
 * (program folder, clock, seed ids, message box sink) at this driver. The constructor installs
 * them before Start, the run methods feed key state in ahead of each turn, and the destructor
 * clears them. Because hooks and working directory belong to the whole process, two drivers must
 * not be alive at once.
 */
#include "support/FrameDriver.h"

#include <cstring>
#include <filesystem>

#include "engine/System.h"
#include "platform/Files.h"
#include "platform/GpuContext.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "platform/Window.h"
#include "support/PlatformMessages.h"

namespace {
const platform::ProcessIds kFixedIds = {4242, 4343};
}  // namespace

// Bytes 0..4 come from head, 5..8 hold the float, 13..23 come from tail and 24..27 count 0..3; the
// rest stay 0.
std::vector<uint8_t> FrameDriver::DefaultSettings() {
    std::vector<uint8_t> bytes(40, 0);
    const uint8_t head[5] = {0, 1, 0, 1, 1};
    std::copy(head, head + 5, bytes.begin());
    const float bias = 1e-6f;
    std::memcpy(&bytes[5], &bias, 4);
    const uint8_t tail[11] = {1, 0, 0, 0 /* data folder absolute */, 1, 0, 1, 0, 1, 1, 1};
    std::copy(tail, tail + 11, bytes.begin() + 13);
    bytes[24] = 0;
    bytes[25] = 1;
    bytes[26] = 2;
    bytes[27] = 3;
    return bytes;
}

FrameDriver::FrameDriver() : FrameDriver(Options{}) {}

FrameDriver::FrameDriver(const Options& options)
    : program_(options.clock != nullptr ? *options.clock : clock_) {
    if (!options.dataFolder.empty()) {
        folder_.Write("dir.txt", Utf16Bytes(std::string(platform::ToUtf8(
                                     platform::GamePathFromHost(options.dataFolder)))));
    }
    if (!options.settings.empty()) folder_.Write("Game.ini", options.settings);
    for (const auto& file : options.besideProgram) {
        std::error_code error;
        std::filesystem::copy_file(file,
                                   folder_.path() + std::filesystem::path(file).filename().string(),
                                   std::filesystem::copy_options::overwrite_existing, error);
    }
    platform::SetProgramFolderOverride(folder_.gamePath());
    platform::SetGameClock(options.clock != nullptr ? options.clock : &clock_);
    platform::SetSeedIds(&kFixedIds);
    platform::SetMessageBoxSink([this](std::u16string_view text, std::u16string_view title) {
        boxes_.push_back(platform::ToUtf8(title) + "|" + platform::ToUtf8(text));
    });
    platform::ClearKeys();
    platform::SetDrawCapturedFramesOnly(!options.drawEveryFrame);
    // A program run before this one may have left its quit message in the queue.
    DrainPlatformMessages();
    // The renderer reads its shaders from the working directory.
    std::filesystem::current_path(folder_.path());
}

// Finish runs first, while the hooks are still in place. The sink captures this and the clock may
// be a member, so both are unhooked before the members die.
FrameDriver::~FrameDriver() {
    Finish();
    platform::SetMessageBoxSink(nullptr);
    platform::SetDrawCapturedFramesOnly(false);
    platform::SetSeedIds(nullptr);
    platform::SetGameClock(nullptr);
    platform::SetProgramFolderOverride(u"");
    std::filesystem::current_path("/");
}

bool FrameDriver::Start() { return program_.StartUp(); }

// A turn that ends the program gives false without asking done again.
bool FrameDriver::RunUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        if (RunFrames(1) != 1) return false;
    }
    return done();
}

int FrameDriver::RunFrames(int n) {
    int ran = 0;
    for (; ran < n; ++ran) {
        // A count above 0 holds the key down, 0 releases it once, and -1 leaves it alone.
        // Press(vk, 2) is down for two turns, up on the third, then untouched. Counts start at 0,
        // so the first turn releases every unpressed key.
        for (int vk = 0; vk < 256; ++vk) {
            if (held_[vk] > 0) {
                platform::InjectKey(vk, true);
                --held_[vk];
            } else if (held_[vk] == 0) {
                platform::InjectKey(vk, false);
                held_[vk] = -1;
            }
        }
        if (!program_.Turn()) break;
    }
    return ran;
}

void FrameDriver::Press(int virtualKey, int frames) {
    if (virtualKey >= 0 && virtualKey < 256) held_[virtualKey] = frames;
}

// Only the first call returns the program's result; later ones, such as the destructor's, return
// 0.
int FrameDriver::Finish() {
    if (finished_) return 0;
    finished_ = true;
    return program_.Finish();
}
