#include "audio/AudioTestSupport.h"

#include <vorbis/vorbisenc.h>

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
    static std::atomic<int> counter{0};
    std::random_device random;
    root_ = std::filesystem::temp_directory_path() /
            ("tavin-audio-" + std::to_string(random()) + "-" + std::to_string(counter++));
    std::filesystem::create_directories(root_);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(root_, ignored);
}

std::u16string TempFolder::Path(const std::string& name) const {
    return platform::GamePathFromHost((root_ / name).string());
}

std::vector<int16_t> Chirp(int frames, float amplitude) {
    std::vector<int16_t> pcm(static_cast<size_t>(frames) * 2);
    double phase = 0.0;
    for (int i = 0; i < frames; ++i) {
        const double hz = 200.0 + 1800.0 * i / frames;
        phase += 2.0 * M_PI * hz / 44100.0;
        const auto v = static_cast<int16_t>(std::lround(amplitude * 32767.0 * std::sin(phase)));
        pcm[2 * i] = v;
        pcm[2 * i + 1] = static_cast<int16_t>(-v);
    }
    return pcm;
}

std::vector<int16_t> Level(int frames, int16_t value) {
    return std::vector<int16_t>(static_cast<size_t>(frames) * 2, value);
}

void WriteOgg(const std::filesystem::path& path, const std::vector<int16_t>& stereo) {
    std::FILE* out = std::fopen(path.string().c_str(), "wb");
    if (out == nullptr) return;
    vorbis_info info;
    vorbis_info_init(&info);
    vorbis_encode_init_vbr(&info, 2, 44100, 0.2f);
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    ogg_stream_init(&stream, 1);
    ogg_packet header, headerComment, headerCode;
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) {
        std::fwrite(page.header, 1, page.header_len, out);
        std::fwrite(page.body, 1, page.body_len, out);
    }
    const size_t frames = stereo.size() / 2;
    size_t at = 0;
    bool done = false;
    while (!done) {
        const size_t n = std::min<size_t>(4096, frames - at);
        if (n == 0) {
            vorbis_analysis_wrote(&dsp, 0);
        } else {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            for (size_t i = 0; i < n; ++i) {
                buffer[0][i] = stereo[2 * (at + i)] / 32768.0f;
                buffer[1][i] = stereo[2 * (at + i) + 1] / 32768.0f;
            }
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            at += n;
        }
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    std::fwrite(page.header, 1, page.header_len, out);
                    std::fwrite(page.body, 1, page.body_len, out);
                    if (ogg_page_eos(&page) != 0) done = true;
                }
            }
        }
    }
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    std::fclose(out);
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
    Put32(out, 36 + bytes);
    out.write("WAVEfmt ", 8);
    Put32(out, 16);
    Put16(out, 1);
    Put16(out, 2);
    Put32(out, 44100);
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
    audio.Init(&system);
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
