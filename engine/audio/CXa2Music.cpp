// CXa2, the music voice and the thread that feeds it.
#include <functional>
#include <system_error>

#include "engine/System.h"
#include "engine/audio/COggVStm.h"
#include "engine/audio/CWaveStm.h"
#include "engine/audio/CXa2.h"
#include "platform/Clock.h"
#include "platform/MessageBox.h"

namespace {

constexpr uint32_t kPassMilliseconds = 100;
constexpr int kQueuedChunks = 2;

// Waits until the millisecond clock reaches `passStart` + 100, yielding before each
// reading; a target that wrapped past 2^32 first lets the clock wrap.
// Sleeps out the rest of the pass. The queue holds about 372 ms against a 100 ms pass,
// so the thread need not spin for precision: it sleeps the remaining time in one go,
// which keeps it far below one percent of a core.
void WaitForPassEnd(platform::Clock& clock, uint32_t passStart) {
    const uint32_t target = passStart + kPassMilliseconds;
    if (target < passStart) {
        do {
            clock.Sleep(1);
        } while (clock.Milliseconds() > UINT32_MAX - 16u);
    }
    for (uint32_t now = clock.Milliseconds(); now < target; now = clock.Milliseconds()) {
        clock.Sleep(target - now);
    }
    clock.Sleep(0);
}

}  // namespace

bool CXa2::CreateMusicVoice() {
    if (system == nullptr || !musicVoice.Create(platform::kStereo16At44100, 2.0f)) return false;
    for (uint8_t*& buffer : streamBuffers) {
        delete[] buffer;
        buffer = new uint8_t[3 * static_cast<size_t>(chunkBytes)]();
    }
    musicVolumeRead = musicVoice.GetVolume();
    musicRatioRead = musicVoice.GetFrequencyRatio();
    musicVoice.SetVolume(system->runtime.musicVolume * 0.0001f);
    return true;
}

bool CXa2::StartMusicThread() {
    if (system == nullptr || musicThread.joinable()) return false;
    ResetMusicFeed();
    try {
        musicThread = std::thread([this] { StreamMusic(); });
    } catch (const std::system_error&) {
        platform::ShowMessageBox(u"スレッドの生成に失敗", u"Error");
        return false;
    }
    musicThreadId = static_cast<uint32_t>(std::hash<std::thread::id>{}(musicThread.get_id()));
    return true;
}

void CXa2::ResetMusicFeed() {
    for (int& half : halfInUse_) half = 0;
    lastSubmittedTrack_ = 0;
    voiceStarted_ = false;
}

void CXa2::StreamMusic() {
    // The host clock: the thread must not share a test's stepped clock with the main thread.
    platform::Clock& clock = platform::SystemClock();
    do {
        const uint32_t passStart = clock.Milliseconds();
        StreamPass();
        WaitForPassEnd(clock, passStart);
    } while (system->runtime.streamStop == 0);
}

void CXa2::StreamPass() {
    const RuntimeState& rt = system->runtime;
    const int track = rt.currentMusic;
    int queued = musicVoice.BuffersQueued();
    // A started voice that ran dry (the thread was held up) is fed and started again.
    if (queued == 0 && voiceStarted_) voiceStarted_ = false;
    while (queued < kQueuedChunks) {
        if (track <= 0 || track >= kMusicSlotCount || rt.windowActive == 0 ||
            streamBuffers[track] == nullptr) {
            voiceStarted_ = false;
            break;
        }
        FeedMusic(track, &queued);
    }
}

// Decodes the track's next chunk into its other buffer half and queues it. A new track
// drops what the old one had queued and starts at once.
void CXa2::FeedMusic(int track, int* queued) {
    halfInUse_[track] ^= 1;
    uint8_t* destination = streamBuffers[track] + halfInUse_[track] * chunkBytes;
    const int32_t mode = system->runtime.soundMode;
    if (mode == static_cast<int32_t>(SoundMode::Ogg)) {
        COggVStm(system).Read(chunkBytes, track, destination);
    } else if (mode == static_cast<int32_t>(SoundMode::Wave)) {
        CWaveStm(system).Read(chunkBytes, track, destination);
    }
    AudioBufferDesc& desc = musicBufferDescs[track];
    desc = {};
    desc.audioBytes = static_cast<uint32_t>(chunkBytes);
    desc.audioData = destination;
    desc.playLength = static_cast<uint32_t>(chunkBytes / 4);
    musicVoice.Submit(desc.audioData, desc.audioBytes);
    ++*queued;
    if (track != lastSubmittedTrack_) {
        musicVoice.Stop();
        musicVoice.Flush();
        musicVoice.Submit(desc.audioData, desc.audioBytes);
        musicVoice.Start();
    }
    if (!voiceStarted_) {
        musicVoice.Start();
        voiceStarted_ = true;
    }
    lastSubmittedTrack_ = track;
}
