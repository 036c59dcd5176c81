// Sound made on the spot for tests and benchmarks: a chirp, encoded as Ogg Vorbis with
// libvorbisenc.
#pragma once
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <vector>

namespace audiotest {

// Interleaved 16-bit stereo: a rising tone, different at every frame of a long track.
inline std::vector<int16_t> Chirp(int frames, float amplitude = 0.3f) {
    std::vector<int16_t> pcm(static_cast<size_t>(frames) * 2);
    double phase = 0.0;
    for (int i = 0; i < frames; ++i) {
        // The pitch climbs from 200 Hz at the first frame towards 2000 Hz, with 1100 Hz halfway.
        // Adding up the phase step by step keeps the wave continuous while the pitch changes.
        const double hz = 200.0 + 1800.0 * i / frames;
        phase += 2.0 * M_PI * hz / 44100.0;
        const auto v = static_cast<int16_t>(std::lround(amplitude * 32767.0 * std::sin(phase)));
        pcm[2 * i] = v;
        // The right channel is the left one inverted, so the two can be told apart. With an
        // amplitude of at most 1 the peak is 32767, whose negative also fits.
        pcm[2 * i + 1] = static_cast<int16_t>(-v);
    }
    return pcm;
}

// Writes interleaved 16-bit stereo at 44,100 Hz as an Ogg Vorbis file.
inline void WriteOgg(const std::filesystem::path& path, const std::vector<int16_t>& stereo) {
    std::FILE* out = std::fopen(path.string().c_str(), "wb");
    // A file that cannot be opened is skipped without any report to the caller.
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
    // A Vorbis stream must begin with these three packets, in this order, before any audio.
    vorbis_analysis_headerout(&dsp, &comment, &header, &headerComment, &headerCode);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &headerComment);
    ogg_stream_packetin(&stream, &headerCode);
    ogg_page page;
    // Flushing forces out pages that are not yet full, so the headers are written completely and
    // the audio starts on a fresh page, as the format requires.
    while (ogg_stream_flush(&stream, &page) != 0) {
        std::fwrite(page.header, 1, page.header_len, out);
        std::fwrite(page.body, 1, page.body_len, out);
    }
    const size_t frames = stereo.size() / 2;
    size_t at = 0;
    bool done = false;
    while (!done) {
        // A track of 10,000 frames goes in as 4096, 4096 and 1808; the next pass finds n at 0 and
        // tells the encoder that the input has ended.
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
        // The encoder holds samples back until it has a full block, so one chunk may yield no
        // block or several.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) != 0) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    std::fwrite(page.header, 1, page.header_len, out);
                    std::fwrite(page.body, 1, page.body_len, out);
                    // The outer loop ends on the page marked as the last of the stream, not when
                    // the samples run out, because the encoder still has held-back audio to
                    // deliver.
                    if (ogg_page_eos(&page) != 0) done = true;
                }
            }
        }
    }
    // The states are cleared before the info, since the dsp state refers to it.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    std::fclose(out);
}

}  // namespace audiotest
