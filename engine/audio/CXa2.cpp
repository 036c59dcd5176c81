#include "engine/audio/CXa2.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "engine/System.h"
#include "engine/audio/OggFile.h"
#include "platform/Files.h"
#include "platform/RiffReader.h"

namespace {

constexpr float kMaxFrequencyRatio = 2.0f;

}  // namespace

CXa2::CXa2() = default;

// A Game deleted without Shutdown still stops the thread and frees what it holds.
CXa2::~CXa2() { Release(); }

bool SoundModeOn(const RuntimeState& rt) {
    const int32_t mode = rt.soundMode;
    return mode == static_cast<int32_t>(SoundMode::Wave) ||
           mode == static_cast<int32_t>(SoundMode::Ogg);
}

bool CXa2::Audible() const {
    return system != nullptr && SoundModeOn(system->runtime) &&
           system->runtime.audioUnavailable == 0;
}

bool CXa2::CreateEngine() {
    switch (engine.Create()) {
        case platform::EngineResult::Ok:
            return true;
        case platform::EngineResult::Unavailable:
            if (system != nullptr) system->runtime.audioUnavailable = 1;
            return true;
        case platform::EngineResult::MasteringFailed:
            break;
    }
    return false;
}

bool CXa2::Release() {
    if (system != nullptr) system->runtime.streamStop = 1;
    if (musicThread.joinable()) musicThread.join();
    for (int n = kEffectVoiceCount - 1; n >= 0; --n) {
        effectVoices[n].Destroy();
        effectUploads_[n].Release();
        delete[] effectBuffers[n];
        effectBuffers[n] = nullptr;
        effectBufferBytes_[n] = 0;
        effectBufferDescs[n] = {};
    }
    musicVoice.Destroy();
    for (uint8_t*& buffer : streamBuffers) {
        delete[] buffer;
        buffer = nullptr;
    }
    engine.Release();
    musicThreadId = 0;
    return true;
}

// Every load starts from a zeroed buffer of its size; a slot loaded again at the same size
// keeps the one it has (an Ogg effect's is half a megabyte) instead of allocating anew.
void CXa2::ZeroedEffectBuffer(int n, uint32_t bytes) {
    if (effectBuffers[n] == nullptr || effectBufferBytes_[n] != bytes) {
        delete[] effectBuffers[n];
        effectBuffers[n] = new uint8_t[bytes];
        effectBufferBytes_[n] = bytes;
    }
    std::memset(effectBuffers[n], 0, bytes);
}

bool CXa2::SubmitEffect(int n) { return effectVoices[n].Submit(effectUploads_[n]); }

// The loaded effect's description and upload, queued on its voice (not started), at the
// effect volume.
bool CXa2::KeepEffect(int n, const platform::PcmFormat& format, uint32_t bytes,
                      uint32_t bytesPerSecond) {
    AudioBufferDesc& desc = effectBufferDescs[n];
    const uint32_t frame = format.channels * (format.bitsPerSample / 8u);
    desc = {};
    desc.audioBytes = bytes;
    desc.audioData = effectBuffers[n];
    desc.playLength = frame != 0 ? bytes / frame : 0;
    // Shorter than a second: marked as the end of the stream.
    if (bytes < bytesPerSecond) desc.flags = kEndOfStream;
    if (!effectUploads_[n].Upload(format, effectBuffers[n], bytes) || !SubmitEffect(n)) {
        return false;
    }
    effectVolumeRead[n] = effectVoices[n].GetVolume();
    effectRatioRead[n] = effectVoices[n].GetFrequencyRatio();
    effectVoices[n].SetVolume(system->runtime.effectVolume * 0.0001f);
    return true;
}

bool CXa2::LoadOggEffect(std::u16string_view path, int n) {
    if (n < 0 || n >= kEffectVoiceCount || system == nullptr) return false;
    const platform::PcmFormat format = platform::kStereo16At44100;
    effectVoices[n].Create(format, kMaxFrequencyRatio);
    ZeroedEffectBuffer(n, kEffectMaxBytes);

    std::FILE* stream = platform::OpenStream(path, "rb");
    if (stream == nullptr) return false;
    OggVorbis_File file;
    if (!OpenOggDecoder(stream, &file)) {
        std::fclose(stream);
        return false;
    }
    const vorbis_info* info = ov_info(&file, -1);
    if (info == nullptr) {
        ReportMissingOggInfo();
        ov_clear(&file);
        std::fclose(stream);
        return false;
    }
    // The whole file's length bounds the decode as well as the buffer does. A damaged file
    // can claim any length: it is cut to the buffer's before it is turned into bytes.
    const int64_t frames = std::clamp<int64_t>(ov_pcm_total(&file, -1), 0, kEffectMaxBytes);
    const int64_t total = frames * std::max(0, info->channels) * 2;
    const auto limit = static_cast<uint32_t>(std::min<int64_t>(kEffectMaxBytes, total));
    uint32_t got = 0;
    int section = 0;
    while (got < limit) {
        const long read = ov_read(&file, reinterpret_cast<char*>(effectBuffers[n]) + got,
                                  static_cast<int>(limit - got), 0, 2, 1, &section);
        if (read <= 0) break;
        got += static_cast<uint32_t>(read);
    }
    ov_clear(&file);
    std::fclose(stream);
    if (got == 0) return false;

    return KeepEffect(n, format, got, kStereoBytesPerSecond);
}

bool CXa2::LoadWaveEffect(std::u16string_view path, int n) {
    if (n < 0 || n >= kEffectVoiceCount || system == nullptr) return false;
    platform::RiffReader reader;
    if (!reader.Open(path)) return false;
    const platform::WaveFormat& wave = reader.Format();
    // The voice takes the file's own format; only integer PCM at a sane rate is played.
    if (wave.formatTag != 1 || wave.samplesPerSec == 0 || wave.samplesPerSec > 192000) {
        return false;
    }
    const platform::PcmFormat format = {wave.channels, wave.samplesPerSec, wave.bitsPerSample};
    if (!effectVoices[n].Create(format, kMaxFrequencyRatio)) return false;
    // At most one second of the data is kept.
    const uint32_t perSecond = wave.samplesPerSec * wave.channels * (wave.bitsPerSample / 8u);
    const uint32_t keep = std::min(perSecond, reader.DataSize());
    ZeroedEffectBuffer(n, std::max<uint32_t>(keep, 1));
    const auto got = static_cast<uint32_t>(reader.Read(effectBuffers[n], keep));
    reader.Close();
    if (got == 0) return false;

    return KeepEffect(n, format, got, perSecond);
}

void CXa2::PlayEffect(int n) {
    if (effectLog != nullptr) effectLog->push_back({EffectCall::Play, n});
    if (!Audible() || n < 0 || n >= kEffectVoiceCount) return;
    platform::SourceVoice& voice = effectVoices[n];
    voice.Stop();
    voice.Flush();
    SubmitEffect(n);
    voice.Start();
}

void CXa2::StopEffect(int n) {
    if (effectLog != nullptr) effectLog->push_back({EffectCall::Stop, n});
    if (!Audible() || n < 0 || n >= kEffectVoiceCount) return;
    effectVoices[n].Stop();
}

void CXa2::RestartEffect0() {
    if (effectLog != nullptr) effectLog->push_back({EffectCall::Restart, 0});
    if (!Audible()) return;
    effectVoices[0].Stop();
    effectVoices[0].Start();
}

void CXa2::RearmEffectVoices() {
    if (!Audible()) return;
    for (int n = 0; n < kEffectVoiceCount; ++n) {
        platform::SourceVoice& voice = effectVoices[n];
        if (!voice.IsCreated() || voice.BuffersQueued() != 0) continue;
        voice.Stop();
        voice.Flush();
        SubmitEffect(n);
    }
}

void CXa2::SetMusicVolume() {
    if (Audible()) musicVoice.SetVolume(system->runtime.musicVolume * 0.0001f);
}

void CXa2::SetEffectVolume() {
    if (!Audible()) return;
    const float volume = system->runtime.effectVolume * 0.0001f;
    for (platform::SourceVoice& voice : effectVoices) voice.SetVolume(volume);
}

void CXa2::SetMusicVolume(float volume) {
    if (Audible()) musicVoice.SetVolume(volume);
}

void CXa2::SetMusicVoiceVolume(const int* volume) {
    if (Audible() && volume != nullptr) musicVoice.SetVolume(*volume * 0.0001f);
}
