// CXa2: the audio engine. One engine with its mastering output, 32 source voices for the
// sound effects (each holding its whole sound in memory) and one voice for the streamed
// music, fed by the music thread.
#pragma once
#include <cstdint>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/System.h"
#include "platform/AudioDevice.h"

inline constexpr int kEffectVoiceCount = 32;
inline constexpr int kMusicSlotCount = kMusicTrackCount;
inline constexpr int kChunkBytes = 0x8000;
// The longest effect kept: 3 seconds of 16-bit stereo at 44,100 Hz.
inline constexpr uint32_t kEffectMaxBytes = 529200;
inline constexpr uint32_t kStereoBytesPerSecond = 176400;
inline constexpr uint32_t kEndOfStream = 0x40;

// True when the sound mode is Wave or Ogg (the engine exists only then).
bool SoundModeOn(const RuntimeState& rt);

// The effect numbers the game plays (effect n is line 64 + n of the sound list). The attack
// magic of an element plays the effect named for that element.
enum class SoundEffectId : int32_t {
    Cursor = 0,  // menu cursor, windows opening, confirmations; the volume sample
    Inn = 1,
    Hit = 4,  // a physical hit in battle
    MagicElement4 = 5,
    MagicElement2 = 6,
    MagicElement3 = 7,
    MagicElement6 = 8,
    MagicElement5 = 9,
    MagicElement10 = 10,
    MagicElement9 = 13,
    Restore = 14,   // magic restoring HP or MP
    TookHold = 15,  // an item or effect took hold; a chest or gift
    Cure = 16,      // field-menu magic that cures, revives or fully cures
};

// What a submission hands a voice: the data and the part of it to play.
struct AudioBufferDesc {
    uint32_t flags;  // kEndOfStream: no further buffer follows
    uint32_t audioBytes;
    const uint8_t* audioData;
    uint32_t playBegin;
    uint32_t playLength;  // frames; 0 plays everything
    uint32_t loopBegin;
    uint32_t loopLength;
    uint32_t loopCount;
};

// One request made of the effect voices, as the log of a test sees it.
struct EffectCall {
    enum Kind { Play, Stop, Restart } kind;
    int n;
    bool operator==(const EffectCall&) const = default;
};

class CXa2 {
public:
    CXa2();
    virtual ~CXa2();

    // Copies Game.system.
    void AttachSystem(System* system) { this->system = system; }

    // Engine and mastering output. True also when no device exists (then the run is
    // silent and RuntimeState.audioUnavailable is 1); false when the mastering fails.
    bool CreateEngine();
    // Stops the music thread, then releases voices, buffers and the engine.
    bool Release();
    // Every call below does nothing unless the sound mode is Wave or Ogg and the engine
    // is available.
    bool Audible() const;

    bool LoadOggEffect(std::u16string_view path, int n);
    bool LoadWaveEffect(std::u16string_view path, int n);
    // Effect n from its beginning, cutting itself off when it still plays.
    void PlayEffect(int n);
    void PlayEffect(SoundEffectId id) { PlayEffect(static_cast<int>(id)); }
    void StopEffect(int n);
    void StopEffect(SoundEffectId id) { StopEffect(static_cast<int>(id)); }
    // Effect 0 stopped and started again where its buffer stands (the volume sample).
    void RestartEffect0();
    // Tests hand a log here to hear which effects the game asks for, heard or not (a run
    // without a device asks the same).
    std::vector<EffectCall>* effectLog = nullptr;
    // Gives each finished effect voice its buffer again, without starting it.
    void RearmEffectVoices();

    // Volumes from RuntimeState (0..10,000 for 0.0..1.0).
    void SetMusicVolume();
    void SetEffectVolume();
    // The music voice directly (the music fade): 0.0 .. 1.0.
    void SetMusicVolume(float volume);
    void SetMusicVoiceVolume(const int* volume);

    bool CreateMusicVoice();
    bool StartMusicThread();
    // The music thread's body: a pass about every 100 ms until the stop flag is set.
    void StreamMusic();
    // One pass of the music thread (tests drive it directly).
    void StreamPass();
    // Forgets which halves and track the thread used last, and that it started the voice.
    void ResetMusicFeed();

    System* system = nullptr;
    platform::AudioEngine engine;
    platform::SourceVoice effectVoices[kEffectVoiceCount];
    platform::SourceVoice musicVoice;
    float effectVolumeRead[kEffectVoiceCount] = {};
    float effectRatioRead[kEffectVoiceCount] = {};
    float musicVolumeRead = 0.0f;
    float musicRatioRead = 0.0f;
    std::thread musicThread;
    uint32_t musicThreadId = 0;
    int chunkBytes = kChunkBytes;
    uint8_t* effectBuffers[kEffectVoiceCount] = {};
    AudioBufferDesc effectBufferDescs[kEffectVoiceCount] = {};
    uint8_t* streamBuffers[kMusicSlotCount] = {};
    AudioBufferDesc musicBufferDescs[kMusicSlotCount] = {};

private:
    void ZeroedEffectBuffer(int n, uint32_t bytes);
    bool SubmitEffect(int n);
    bool KeepEffect(int n, const platform::PcmFormat& format, uint32_t bytes,
                    uint32_t bytesPerSecond);
    void FeedMusic(int track, int* queued);

    // The uploaded copy of each effect that its voice queues by reference.
    platform::SoundBuffer effectUploads_[kEffectVoiceCount];
    // The size each effect buffer was allocated with.
    uint32_t effectBufferBytes_[kEffectVoiceCount] = {};
    // The music thread's own state (only that thread touches it while it runs).
    int halfInUse_[kMusicSlotCount] = {};
    int lastSubmittedTrack_ = 0;
    bool voiceStarted_ = false;
};
