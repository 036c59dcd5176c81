// Ogg Vorbis encoding of the synthesised sounds, and their loop files.
#include <vorbis/vorbisenc.h>

#include <cstdio>
#include <memory>

#include "tools/databuilder/media/Sound.h"
#include "tools/databuilder/media/TextFiles.h"

namespace media {

namespace {

constexpr float kQuality = 0.2f;  // about 64 kbit/s: plenty for these tones
constexpr int kBlockFrames = 1024;

// The constructor sets up only the two structs that need nothing else; WriteOgg initialises dsp,
// block and stream in turn, since each libvorbis state is built from the one before it.
struct Encoder {
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~Encoder() {
        // Teardown runs in reverse order of set-up, because block refers to dsp and dsp refers to
        // info.
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
};

// Without flush, libogg hands over a page only once enough data has gathered; with it, a
// part-filled page comes out too. The page points into the stream's own buffers, so it is written
// before the next libogg call.
void WritePages(ogg_stream_state& stream, FILE* file, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        std::fwrite(page.header, 1, page.header_len, file);
        std::fwrite(page.body, 1, page.body_len, file);
    }
}

}  // namespace

bool WriteOgg(const std::string& path, const std::vector<float>& samples, int serial,
              std::string& error) {
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    Encoder e;
    if (vorbis_encode_init_vbr(&e.info, 2, kSampleRate, kQuality) != 0) {
        error = "the Vorbis encoder refused its settings";
        return false;
    }
    vorbis_analysis_init(&e.dsp, &e.info);
    vorbis_block_init(&e.dsp, &e.block);
    ogg_stream_init(&e.stream, serial);
    ogg_packet header, comments, codebooks;
    // A Vorbis stream must open with these three header packets in this order. The flush after
    // them makes the audio start on a fresh page, as the format requires.
    vorbis_analysis_headerout(&e.dsp, &e.comment, &header, &comments, &codebooks);
    ogg_stream_packetin(&e.stream, &header);
    ogg_stream_packetin(&e.stream, &comments);
    ogg_stream_packetin(&e.stream, &codebooks);
    WritePages(e.stream, file.get(), true);

    const size_t frames = samples.size() / 2;
    // The loop has no condition, since one extra pass with count 0 must signal the end. For 2500
    // frames the counts are 1024, 1024, 452 and 0.
    for (size_t at = 0;; at += kBlockFrames) {
        // Testing at < frames first keeps the unsigned subtraction from wrapping round.
        size_t count = at < frames ? std::min<size_t>(kBlockFrames, frames - at) : 0;
        if (count > 0) {
            float** buffer = vorbis_analysis_buffer(&e.dsp, static_cast<int>(count));
            for (size_t i = 0; i < count; ++i) {
                buffer[0][i] = samples[2 * (at + i)];
                buffer[1][i] = samples[2 * (at + i) + 1];
            }
        }
        vorbis_analysis_wrote(&e.dsp, static_cast<int>(count));  // 0 marks the end
        // One write may complete no block or several, so this drains whatever is ready. The last
        // pass needs it too, which is why the break comes after it.
        while (vorbis_analysis_blockout(&e.dsp, &e.block) == 1) {
            vorbis_analysis(&e.block, nullptr);
            vorbis_bitrate_addblock(&e.block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&e.dsp, &packet)) {
                ogg_stream_packetin(&e.stream, &packet);
                WritePages(e.stream, file.get(), false);
            }
        }
        if (count == 0) break;
    }
    WritePages(e.stream, file.get(), true);
    // The stream's error flag stays set, so one check stands in for the fwrite results that
    // WritePages ignores.
    if (std::ferror(file.get())) {
        error = "write error on " + path;
        return false;
    }
    return true;
}

bool WriteLoopFile(const std::string& path, uint32_t loopStart, uint32_t loopLength,
                   std::string& error) {
    // The reader skips ';' lines, parses a line, skips one, then the same again.
    return WriteUtf16Lines(path,
                           {"; loop points in sample frames (44,100 a second)",
                            "LoopStart=" + std::to_string(loopStart), "",
                            "LoopLength=" + std::to_string(loopLength), ""},
                           error);
}

}  // namespace media
