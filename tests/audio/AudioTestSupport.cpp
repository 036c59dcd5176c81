/*
 * Builds the input files and the engine that the audio tests run on. The writers put out each
 * number byte by byte, low byte first, so the files are the same on any host. DecodeOgg turns an
 * Ogg file back into samples that tests compare with a rendered mix. LoopbackAudio changes the
 * process-wide output before it creates its engine and restores the default after releasing it, so
 * the mix advances only as Render asks for frames.
 */
#include "audio/AudioTestSupport.h"

#include <atomic>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

#include "platform/AudioDevice.h"
#include "platform/Files.h"

namespace audiotest {

TempFolder::TempFolder() {
    // The counter separates folders within one process, the random number those of different
    // processes.
    static std::atomic<int> counter{0};
    std::random_device random;
    root_ = std::filesystem::temp_directory_path() /
            ("tavin-audio-" + std::to_string(random()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(root_);
}

TempFolder::~TempFolder() {
    // With an error code remove_all reports failure without throwing a filesystem error, which in
    // a destructor would end the program.
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::u16string TempFolder::Path(const std::string& name) const {
    return platform::GamePathFromHost((root_ / name).string());
}

std::vector<int16_t> Level(int frames, int16_t value) {
    return std::vector<int16_t>(static_cast<size_t>(frames) * 2, value);
}

namespace {

void Put32(std::ofstream& out, uint32_t v) {
    const char b[4] = {char(v), char(v >> 8), char(v >> 16), char(v >> 24)};
    out.write(b, 4);
}

void Put16(std::ofstream& out, uint16_t v) {
    const char b[2] = {char(v), char(v >> 8)};
    out.write(b, 2);
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const std::vector<int16_t>& stereo) {
    std::ofstream out(path, std::ios::binary);
    const auto bytes = static_cast<uint32_t>(stereo.size() * 2);
    out.write("RIFF", 4);
    // The size leaves out the first 8 of the 44 header bytes: 1000 stereo frames are 4000 data
    // bytes, giving 4036 here.
    Put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 2);
    Put32(out, 44100);
    // Bytes per second: 44100 frames x 4 bytes, the block size written next.
    Put32(out, 176400);
    Put16(out, 4);
    Put16(out, 16);
    out.write("data", 4);
    Put32(out, bytes);
    for (int16_t v : stereo) Put16(out, static_cast<uint16_t>(v));
}

void WriteUtf16(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary);
    out.write("\xFF\xFE", 2);
    for (char c : text) {
        // Writes only the CR unit; the LF follows as the ordinary character below.
        if (c == '\n') out.write("\r\0", 2);
        const char unit[2] = {c, 0};
        out.write(unit, 2);
    }
}

std::vector<int16_t> DecodeOgg(const std::filesystem::path& path) {
    std::vector<int16_t> pcm;
    OggVorbis_File file;
    if (ov_fopen(path.string().c_str(), &file) != 0) return pcm;
    char buffer[4096];
    int section = 0;
    for (;;) {
        const long n = ov_read(&file, buffer, sizeof(buffer), 0, 2, 1, &section);
        // Zero is the end of the track and a negative value an error; both keep what was decoded
        // so far.
        if (n <= 0) break;
        const size_t old = pcm.size();
        pcm.resize(old + static_cast<size_t>(n) / 2);
        std::memcpy(pcm.data() + old, buffer, static_cast<size_t>(n));
    }
    ov_clear(&file);
    return pcm;
}

LoopbackAudio::LoopbackAudio() {
    platform::SetAudioOutput(platform::AudioOutput::Loopback);
    system.runtime.soundMode = static_cast<int32_t>(SoundMode::Ogg);
    system.runtime.musicVolume = 10000;
    system.runtime.effectVolume = 10000;
    audio.AttachSystem(&system);
    audio.CreateEngine();
}

LoopbackAudio::~LoopbackAudio() {
    audio.Release();
    platform::SetAudioOutput(platform::AudioOutput::Default);
}

std::vector<float> LoopbackAudio::Render(int frames) {
    std::vector<float> mix(static_cast<size_t>(frames) * 2);
    platform::RenderLoopback(mix.data(), frames);
    return mix;
}

float Peak(const std::vector<float>& mix) {
    float peak = 0.0f;
    for (float v : mix) peak = std::max(peak, std::fabs(v));
    return peak;
}

}  // namespace audiotest
