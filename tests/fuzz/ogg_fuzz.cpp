// Ogg Vorbis: any bytes opened as a music slot and streamed across its loop, and loaded as
// a sound effect on the loopback engine.
#include <ogg/ogg.h>

#include <cstring>

#include "FuzzAudio.h"
#include "FuzzSupport.h"
#include "engine/audio/COggVStm.h"
#include "engine/audio/OggSlot.h"

namespace {

constexpr int kTrack = 5;
// Each chunk (8,192 frames) passes the loop's end at frame 8,000 and goes back to its start,
// so that two chunks cross it, and the second from the loop's start.
constexpr int kChunks = 2;
constexpr size_t kPageHeaderBytes = 27;

// Gives every whole page its right checksum again, so that mutations reach the decoder
// and the game's handling of what it reports instead of stopping at the page check.
void FixPageChecksums(uint8_t* data, size_t size) {
    size_t at = 0;
    while (at + kPageHeaderBytes <= size) {
        if (std::memcmp(data + at, "OggS", 4) != 0) {
            ++at;
            continue;
        }
        const size_t segments = data[at + 26];
        const size_t headerBytes = kPageHeaderBytes + segments;
        if (at + headerBytes > size) break;
        size_t bodyBytes = 0;
        for (size_t i = 0; i < segments; ++i) bodyBytes += data[at + kPageHeaderBytes + i];
        if (at + headerBytes + bodyBytes > size) break;
        ogg_page page = {data + at, static_cast<long>(headerBytes), data + at + headerBytes,
                         static_cast<long>(bodyBytes)};
        ogg_page_checksum_set(&page);
        at += headerBytes + bodyBytes;
    }
}

}  // namespace

extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize,
                                          unsigned int) {
    return MutateAndRepair(data, size, maxSize, FixPageChecksums);
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzAudio* engine = new FuzzAudio(SoundMode::Ogg, kTrack, 2000, 6000);
    const std::u16string path = ServeScratchFile(data, size, ".ogg");
    COggVStm stream(&engine->system);
    if (stream.Open(path, kTrack)) {
        RewindMusicTrack(kTrack);
        static uint8_t chunk[kChunkBytes];
        for (int i = 0; i < kChunks; ++i) stream.Read(kChunkBytes, kTrack, chunk);
        RewindMusicTrack(kTrack);
        stream.Read(kChunkBytes, kTrack, chunk);
    }
    stream.Close(kTrack);
    FuzzCheck(OggSlotAt(kTrack).open == 0 && OggSlotAt(kTrack).stream == nullptr, "slot closed");
    engine->audio.LoadOggEffect(path, 2);
    return 0;
}
