// The sound output: one engine with its mastering output and source voices that play
// queued PCM buffers, over OpenAL Soft.
//
// A voice behaves as the game expects of a queue-fed voice: buffers are submitted to its
// queue and play in order; Start and Stop switch playback on and off and Stop keeps the
// position; Flush drops what is queued (on a stopped voice everything, on a started one all
// but the buffer that is playing); a started voice whose queue ran dry stays started and
// plays the next buffer submitted at once.
#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <vector>

namespace platform {

// Integer PCM: 8-bit unsigned or 16-bit signed little-endian, one or two channels.
struct PcmFormat {
    uint16_t channels;
    uint32_t sampleRate;
    uint16_t bitsPerSample;
};

inline constexpr PcmFormat kStereo16At44100 = {2, 44100, 16};

// Where the engine sends its mix. Tests pick the loopback (rendered on request, no
// backend) or no device at all; the game uses the default output.
enum class AudioOutput { Default, Loopback, None };
void SetAudioOutput(AudioOutput output);

// Renders `frames` stereo float frames of the loopback mix into `interleaved`.
// False when the engine is not open on the loopback output.
bool RenderLoopback(float* interleaved, int frames);

enum class EngineResult { Ok, Unavailable, MasteringFailed };

// The engine and its mastering output (a device and its context). One at a time.
class AudioEngine {
public:
    AudioEngine() = default;
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Unavailable: no output device could be opened. MasteringFailed: a device exists
    // but no mix could be set up on it.
    EngineResult Create();
    void Release();
    bool IsOpen() const { return context_ != nullptr; }

private:
    void* device_ = nullptr;
    void* context_ = nullptr;
};

// PCM uploaded once; voices queue it by reference (the data is not copied again).
class SoundBuffer {
public:
    SoundBuffer() = default;
    ~SoundBuffer();
    SoundBuffer(const SoundBuffer&) = delete;
    SoundBuffer& operator=(const SoundBuffer&) = delete;

    bool Upload(const PcmFormat& format, const void* data, size_t bytes);
    void Release();
    uint32_t Id() const { return id_; }

private:
    uint32_t id_ = 0;
};

// Safe to call from several threads (the music voice is fed by its thread while the main
// thread sets its volume).
class SourceVoice {
public:
    SourceVoice() = default;
    ~SourceVoice();
    SourceVoice(const SourceVoice&) = delete;
    SourceVoice& operator=(const SourceVoice&) = delete;

    // Needs an open engine. `maxFrequencyRatio` bounds SetFrequencyRatio.
    bool Create(const PcmFormat& format, float maxFrequencyRatio);
    void Destroy();
    bool IsCreated() const;

    // Queues a copy of `bytes` bytes of PCM (the caller may reuse its memory at once).
    bool Submit(const void* data, size_t bytes);
    // Queues an uploaded buffer by reference.
    bool Submit(const SoundBuffer& buffer);
    void Start();
    void Stop();
    void Flush();
    // Buffers in the queue that have not finished, the one playing included.
    int BuffersQueued();

    // Linear volume, 1.0 unchanged (never below 0).
    void SetVolume(float volume);
    float GetVolume() const;
    void SetFrequencyRatio(float ratio);
    float GetFrequencyRatio() const;

private:
    // Unqueues the buffers that finished; returns copies to the free list.
    void Reclaim();
    // A source that ran dry is set back so that new buffers count as pending.
    void PrepareToQueue();
    bool Queue(uint32_t id);
    void Recycle(uint32_t id);

    void DestroyLocked();

    mutable std::mutex lock_;
    uint32_t source_ = 0;
    PcmFormat format_{};
    float maxRatio_ = 1.0f;
    bool started_ = false;
    std::deque<uint32_t> queue_;   // mirror of the source's queue, oldest first
    std::vector<uint32_t> owned_;  // buffers that hold submitted copies
    std::vector<uint32_t> freeCopies_;
};

}  // namespace platform
