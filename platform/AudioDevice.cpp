/*
 * Opens an OpenAL device, makes its context current and plays PCM through sources whose buffer
 * queues are mirrored on the program's side. The engine has to be open first: uploads and voice
 * creation fail without a current context, and clean-up then only forgets the ids. Submitted bytes
 * are copied into buffers the voice owns and reuses, while a SoundBuffer is queued by id and stays
 * its own object's property. Each public voice method takes the voice's lock, and the private
 * helpers rely on it being held.
 */
#include "platform/AudioDevice.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>

namespace platform {
namespace {

// Read only while an engine is being created, so a change does not affect one that is already
// open.
AudioOutput g_output = AudioOutput::Default;
// A second reference to the engine's device, not an owner; Release clears it before closing so
// that RenderLoopback cannot reach a closed device.
ALCdevice* g_loopbackDevice = nullptr;
LPALCRENDERSAMPLESSOFT g_renderSamples = nullptr;

ALenum AlFormat(const PcmFormat& format) {
    if (format.channels == 1 && format.bitsPerSample == 8) return AL_FORMAT_MONO8;
    if (format.channels == 1 && format.bitsPerSample == 16) return AL_FORMAT_MONO16;
    if (format.channels == 2 && format.bitsPerSample == 8) return AL_FORMAT_STEREO8;
    if (format.channels == 2 && format.bitsPerSample == 16) return AL_FORMAT_STEREO16;
    return AL_NONE;
}

size_t FrameBytes(const PcmFormat& format) {
    // 16-bit stereo gives 2 * (16 / 8) = 4 bytes. A depth below 8 bits gives 0, which FillBuffer
    // refuses before it divides by it.
    return static_cast<size_t>(format.channels) * (format.bitsPerSample / 8u);
}

// Loads `bytes` of PCM (cut to whole frames) into an OpenAL buffer.
bool FillBuffer(ALuint id, const PcmFormat& format, const void* data, size_t bytes) {
    const ALenum alFormat = AlFormat(format);
    const size_t frame = FrameBytes(format);
    if (alFormat == AL_NONE || data == nullptr || frame == 0) return false;
    // With 4-byte frames, 1002 bytes become 1000. Less than one frame leaves 0 and is refused, as
    // is a size that would not fit the signed ALsizei.
    bytes -= bytes % frame;
    if (bytes == 0 || bytes > 0x7FFFFFFFu) return false;
    // Clears any earlier error, so the check below speaks only for this upload.
    alGetError();
    alBufferData(id, alFormat, data, static_cast<ALsizei>(bytes),
                 static_cast<ALsizei>(format.sampleRate));
    return alGetError() == AL_NO_ERROR;
}

ALint SourceState(ALuint source) {
    ALint state = AL_INITIAL;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    return state;
}

ALCdevice* OpenLoopbackDevice() {
    // Both functions belong to an extension and are looked up at run time; if either is absent,
    // Create reports Unavailable.
    auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
        alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
    g_renderSamples = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(
        alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
    if (open == nullptr || g_renderSamples == nullptr) return nullptr;
    return open(nullptr);
}

}  // namespace

void SetAudioOutput(AudioOutput output) { g_output = output; }

// `interleaved` must have room for two floats per frame, since the loopback context is created as
// stereo.
bool RenderLoopback(float* interleaved, int frames) {
    if (g_loopbackDevice == nullptr || g_renderSamples == nullptr || frames <= 0) return false;
    g_renderSamples(g_loopbackDevice, interleaved, frames);
    return true;
}

AudioEngine::~AudioEngine() { Release(); }

EngineResult AudioEngine::Create() {
    if (IsOpen()) return EngineResult::Ok;
    ALCdevice* device = nullptr;
    switch (g_output) {
        case AudioOutput::None:
            return EngineResult::Unavailable;
        case AudioOutput::Default:
            device = alcOpenDevice(nullptr);
            break;
        case AudioOutput::Loopback:
            device = OpenLoopbackDevice();
            break;
    }
    if (device == nullptr) return EngineResult::Unavailable;

    // The loopback mix is plain stereo float at the game's rate, with nothing that would
    // change the samples (no HRTF, no limiter), so tests can compare it exactly.
    // clang-format off
    const ALCint loopbackAttributes[] = {
        ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT,
        ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT,
        ALC_FREQUENCY, 44100,
        ALC_HRTF_SOFT, ALC_FALSE,
        ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE,
        0};
    // clang-format on
    const bool loopback = g_output == AudioOutput::Loopback;
    ALCcontext* context = alcCreateContext(device, loopback ? loopbackAttributes : nullptr);
    // Failure is undone in reverse order, and the members are set only after success, so IsOpen
    // stays false and Create can be tried again.
    if (context == nullptr || alcMakeContextCurrent(context) == ALC_FALSE) {
        if (context != nullptr) alcDestroyContext(context);
        alcCloseDevice(device);
        return EngineResult::MasteringFailed;
    }
    device_ = device;
    context_ = context;
    if (loopback) g_loopbackDevice = device;
    return EngineResult::Ok;
}

void AudioEngine::Release() {
    // The context must stop being current before it is destroyed, and must be gone before its
    // device is closed.
    if (context_ != nullptr) {
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(static_cast<ALCcontext*>(context_));
        context_ = nullptr;
    }
    if (device_ != nullptr) {
        if (g_loopbackDevice == device_) g_loopbackDevice = nullptr;
        alcCloseDevice(static_cast<ALCdevice*>(device_));
        device_ = nullptr;
    }
}

SoundBuffer::~SoundBuffer() { Release(); }

// The old contents are released first, so a failed upload leaves the object empty with id 0, which
// voices refuse to queue.
bool SoundBuffer::Upload(const PcmFormat& format, const void* data, size_t bytes) {
    Release();
    if (alcGetCurrentContext() == nullptr) return false;
    ALuint id = 0;
    alGenBuffers(1, &id);
    if (id == 0) return false;
    if (!FillBuffer(id, format, data, bytes)) {
        alDeleteBuffers(1, &id);
        return false;
    }
    id_ = id;
    return true;
}

void SoundBuffer::Release() {
    // OpenAL does not delete a buffer that is still attached to a source, so voices must have let
    // go of it before this.
    if (id_ != 0 && alcGetCurrentContext() != nullptr) alDeleteBuffers(1, &id_);
    id_ = 0;
}

SourceVoice::~SourceVoice() { Destroy(); }

// Any earlier source is destroyed first, so a failure leaves the voice uncreated. The stored
// format is applied to every copy submitted later.
bool SourceVoice::Create(const PcmFormat& format, float maxFrequencyRatio) {
    std::lock_guard lock(lock_);
    DestroyLocked();
    if (alcGetCurrentContext() == nullptr || AlFormat(format) == AL_NONE) return false;
    alGetError();
    ALuint source = 0;
    alGenSources(1, &source);
    if (alGetError() != AL_NO_ERROR || source == 0) return false;
    // Plain playback: no placement in space, each channel to its own speaker.
    alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
    alSource3f(source, AL_POSITION, 0.0f, 0.0f, 0.0f);
    alSourcef(source, AL_ROLLOFF_FACTOR, 0.0f);
    if (alIsExtensionPresent("AL_SOFT_direct_channels")) {
        alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    }
    source_ = source;
    format_ = format;
    maxRatio_ = maxFrequencyRatio > 0.0f ? maxFrequencyRatio : 1.0f;
    started_ = false;
    return true;
}

bool SourceVoice::IsCreated() const {
    std::lock_guard lock(lock_);
    return source_ != 0;
}

void SourceVoice::Destroy() {
    std::lock_guard lock(lock_);
    DestroyLocked();
}

// The caller holds lock_, which is not recursive; Create therefore uses this instead of Destroy.
// The source gives up its buffers before they are deleted, and only the owned copies are deleted,
// never a SoundBuffer's.
void SourceVoice::DestroyLocked() {
    if (source_ == 0) return;
    if (alcGetCurrentContext() != nullptr) {
        alSourceRewind(source_);
        alSourcei(source_, AL_BUFFER, 0);
        alDeleteSources(1, &source_);
        if (!owned_.empty()) alDeleteBuffers(static_cast<ALsizei>(owned_.size()), owned_.data());
    }
    source_ = 0;
    started_ = false;
    queue_.clear();
    owned_.clear();
    freeCopies_.clear();
}

// Buffers queued by reference are not in owned_ and must not enter the free list, or a later copy
// would overwrite their sound.
void SourceVoice::Recycle(uint32_t id) {
    if (std::find(owned_.begin(), owned_.end(), id) != owned_.end()) freeCopies_.push_back(id);
}

void SourceVoice::Reclaim() {
    ALint processed = 0;
    alGetSourcei(source_, AL_BUFFERS_PROCESSED, &processed);
    // Limits the count to the mirror's length so that the loop never pops an empty queue. OpenAL
    // unqueues oldest first, the same order as the mirror.
    processed = std::min<ALint>(processed, static_cast<ALint>(queue_.size()));
    if (processed <= 0) return;
    std::vector<ALuint> done(static_cast<size_t>(processed));
    alSourceUnqueueBuffers(source_, processed, done.data());
    for (ALint i = 0; i < processed; ++i) {
        Recycle(queue_.front());
        queue_.pop_front();
    }
}

void SourceVoice::PrepareToQueue() {
    // A source that played out counts every buffer queued after it as finished;
    // rewound, it counts them as pending.
    if (SourceState(source_) == AL_STOPPED) alSourceRewind(source_);
}

bool SourceVoice::Queue(uint32_t id) {
    alGetError();
    alSourceQueueBuffers(source_, 1, &id);
    if (alGetError() != AL_NO_ERROR) return false;
    queue_.push_back(id);
    // Restarts a started voice whose queue ran dry; a stopped voice only collects the buffer until
    // Start.
    if (started_ && SourceState(source_) != AL_PLAYING) alSourcePlay(source_);
    return true;
}

bool SourceVoice::Submit(const void* data, size_t bytes) {
    std::lock_guard lock(lock_);
    if (source_ == 0) return false;
    // Reclaim has to come before PrepareToQueue: rewinding makes finished buffers count as
    // pending, and they would play again.
    Reclaim();
    PrepareToQueue();
    ALuint id = 0;
    if (!freeCopies_.empty()) {
        id = freeCopies_.back();
        freeCopies_.pop_back();
    } else {
        alGenBuffers(1, &id);
        if (id == 0) return false;
        owned_.push_back(id);
    }
    if (!FillBuffer(id, format_, data, bytes) || !Queue(id)) {
        // The id is already in owned_, so a failed copy is kept for the next Submit and is still
        // deleted with the voice.
        freeCopies_.push_back(id);
        return false;
    }
    return true;
}

bool SourceVoice::Submit(const SoundBuffer& buffer) {
    std::lock_guard lock(lock_);
    if (source_ == 0 || buffer.Id() == 0) return false;
    Reclaim();
    PrepareToQueue();
    return Queue(buffer.Id());
}

void SourceVoice::Start() {
    std::lock_guard lock(lock_);
    if (source_ == 0) return;
    started_ = true;
    Reclaim();
    const ALint state = SourceState(source_);
    // With an empty queue nothing is played yet; started_ makes Queue begin playback when the
    // first buffer arrives.
    if (state == AL_PAUSED || (state == AL_INITIAL && !queue_.empty())) alSourcePlay(source_);
}

void SourceVoice::Stop() {
    std::lock_guard lock(lock_);
    if (source_ == 0) return;
    started_ = false;
    // Pausing rather than stopping keeps the position, and Start then resumes from the paused
    // state.
    if (SourceState(source_) == AL_PLAYING) alSourcePause(source_);
}

void SourceVoice::Flush() {
    std::lock_guard lock(lock_);
    if (source_ == 0) return;
    // Finished buffers leave first, so the front of the mirror is the one playing. Its offset must
    // be read before the rewind, which resets it, and the queue can be detached only once the
    // source no longer plays.
    Reclaim();
    const bool keepCurrent = started_ && SourceState(source_) == AL_PLAYING && !queue_.empty();
    ALint offset = 0;
    if (keepCurrent) alGetSourcei(source_, AL_SAMPLE_OFFSET, &offset);
    alSourceRewind(source_);
    alSourcei(source_, AL_BUFFER, 0);
    // 0 is never a generated buffer's id, so with nothing to keep the loop offers every queued
    // buffer to Recycle.
    const uint32_t current = keepCurrent ? queue_.front() : 0;
    for (uint32_t id : queue_) {
        if (id != current) Recycle(id);
    }
    queue_.clear();
    if (keepCurrent) {
        // The playing buffer goes on from where it stood.
        Queue(current);
        alSourcei(source_, AL_SAMPLE_OFFSET, offset);
    }
}

int SourceVoice::BuffersQueued() {
    std::lock_guard lock(lock_);
    if (source_ == 0) return 0;
    Reclaim();
    return static_cast<int>(queue_.size());
}

void SourceVoice::SetVolume(float volume) {
    std::lock_guard lock(lock_);
    if (source_ != 0) alSourcef(source_, AL_GAIN, std::max(volume, 0.0f));
}

float SourceVoice::GetVolume() const {
    std::lock_guard lock(lock_);
    ALfloat gain = 0.0f;
    if (source_ != 0) alGetSourcef(source_, AL_GAIN, &gain);
    return gain;
}

void SourceVoice::SetFrequencyRatio(float ratio) {
    std::lock_guard lock(lock_);
    // OpenAL requires a pitch above zero, hence the lower bound. With a maximum of 2.0, a ratio of
    // 3.0 becomes 2.0 and 0 becomes 1/1024.
    if (source_ != 0) alSourcef(source_, AL_PITCH, std::clamp(ratio, 1.0f / 1024.0f, maxRatio_));
}

float SourceVoice::GetFrequencyRatio() const {
    std::lock_guard lock(lock_);
    // Without a source the unchanged ratio 1.0 is reported, whereas GetVolume reports 0.
    ALfloat pitch = 1.0f;
    if (source_ != 0) alGetSourcef(source_, AL_PITCH, &pitch);
    return pitch;
}

}  // namespace platform
