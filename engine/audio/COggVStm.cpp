#include "engine/audio/COggVStm.h"

#include <cstring>

#include "engine/Game.h"
#include "engine/System.h"
#include "engine/audio/CXa2.h"
#include "engine/audio/OggSlot.h"
#include "platform/Files.h"
#include "platform/Text.h"

namespace {

OggSlot g_oggSlots[kMusicSlotCount];
std::mutex g_oggSlotLocks[kMusicSlotCount];

// A decoder that failed on a damaged stream is neither read nor positioned again until the
// slot is reopened: the library would go on with the state it left half built (and divide
// by zero on it). Its track plays silence.
bool g_decoderFailed[kMusicSlotCount];

bool ValidTrack(int track) { return track >= 0 && track < kMusicSlotCount; }

bool DecoderFailure(long result) {
    return result == OV_EBADLINK || result == OV_EFAULT || result == OV_EREAD;
}

// One decoder read of 16-bit signed little-endian samples (0 from a failed decoder).
long DecodeInto(int track, uint8_t* destination, int bytes) {
    if (g_decoderFailed[track]) return 0;
    OggSlot& slot = g_oggSlots[track];
    const long n =
        ov_read(&slot.file, reinterpret_cast<char*>(destination), bytes, 0, 2, 1, &slot.section);
    if (DecoderFailure(n)) g_decoderFailed[track] = true;
    return n;
}

// Positions the decoder at a sample frame, unless it has failed.
void SeekTo(int track, int64_t frame) {
    if (g_decoderFailed[track]) return;
    if (DecoderFailure(ov_pcm_seek(&g_oggSlots[track].file, frame))) g_decoderFailed[track] = true;
}

void CloseSlot(int track) {
    OggSlot& slot = g_oggSlots[track];
    g_decoderFailed[track] = false;
    if (slot.open == 0) return;
    ov_clear(&slot.file);
    if (slot.stream != nullptr) std::fclose(slot.stream);
    slot.stream = nullptr;
    slot.info = nullptr;
    slot.open = 0;
}

}  // namespace

OggSlot& OggSlotAt(int track) { return g_oggSlots[track]; }
std::mutex& OggSlotLock(int track) { return g_oggSlotLocks[track]; }

COggVStm::COggVStm() : system_(g_game != nullptr ? g_game->system : nullptr) {}

bool COggVStm::Open(std::u16string_view path, int track) {
    if (!ValidTrack(track)) return false;
    std::lock_guard lock(g_oggSlotLocks[track]);
    OggSlot& slot = g_oggSlots[track];
    CloseSlot(track);
    std::FILE* stream = platform::OpenStream(path, "rb");
    if (stream == nullptr) {
        std::fprintf(stderr, "Open Error : %s", platform::ToUtf8(path).c_str());
        return false;
    }
    if (!OpenOggDecoder(stream, &slot.file)) {
        // Nothing of the slot stays open, so that the shutdown does not close it again.
        std::fclose(stream);
        return false;
    }
    slot.stream = stream;
    slot.open = 1;
    slot.info = ov_info(&slot.file, -1);
    if (slot.info == nullptr) {
        ReportMissingOggInfo();
        return false;
    }
    slot.loopReached = 0;
    slot.positionSinceLoop = 0;
    slot.loopOffset = 0;
    return true;
}

bool COggVStm::Read(int bytes, int track, uint8_t* destination) {
    if (!ValidTrack(track) || destination == nullptr || bytes <= 0) return true;
    std::lock_guard lock(g_oggSlotLocks[track]);
    OggSlot& slot = g_oggSlots[track];
    int filled = 0;
    if (slot.open != 0 && system_ != nullptr) {
        const RuntimeState& rt = system_->runtime;
        const int64_t loopStart = rt.loopStart[track].load();
        const int64_t loopEnd = 4 * (loopStart + rt.loopLength[track].load());

        slot.request = bytes;
        slot.bytesThisCall = 0;
        // The loop test follows each read, so the chunk keeps the whole read that passed it.
        while (slot.bytesThisCall < slot.request) {
            const long n = DecodeInto(track, destination + slot.bytesThisCall,
                                      slot.request - slot.bytesThisCall);
            slot.lastRead = static_cast<int>(n);
            if (n <= 0) break;
            slot.bytesThisCall += static_cast<int>(n);
            if (slot.positionSinceLoop + slot.bytesThisCall >= loopEnd - slot.loopOffset) {
                slot.loopReached = 1;
                break;
            }
        }
        filled = slot.bytesThisCall;
        slot.positionSinceLoop += slot.bytesThisCall;

        if (slot.loopReached != 0) {
            SeekTo(track, loopStart);
            slot.request -= slot.bytesThisCall;
            slot.positionSinceLoop = 0;
            int after = 0;
            while (after < slot.request) {
                const long n =
                    DecodeInto(track, destination + filled + after, slot.request - after);
                slot.lastRead = static_cast<int>(n);
                if (n <= 0) break;
                after += static_cast<int>(n);
            }
            slot.loopReached = 0;
            slot.request = bytes;
            slot.loopOffset = 4 * loopStart;
            slot.positionSinceLoop = after;
            filled += after;
        }
    }
    // A track that ends early (or a closed slot) plays silence, not stale buffer contents.
    if (filled < bytes) std::memset(destination + filled, 0, static_cast<size_t>(bytes - filled));
    return true;
}

void COggVStm::Close(int track) {
    if (!ValidTrack(track)) return;
    std::lock_guard lock(g_oggSlotLocks[track]);
    CloseSlot(track);
}

void COggVStm::ClearOpenFlag(int track) {
    if (!ValidTrack(track)) return;
    std::lock_guard lock(g_oggSlotLocks[track]);
    g_oggSlots[track].open = 0;
}

void RewindMusicTrack(int track) {
    if (!ValidTrack(track)) return;
    std::lock_guard lock(g_oggSlotLocks[track]);
    OggSlot& slot = g_oggSlots[track];
    slot.bytesThisCall = 0;
    slot.lastRead = 0;
    slot.loopReached = 0;
    slot.positionSinceLoop = 0;
    slot.loopOffset = 0;
    if (slot.open != 0) SeekTo(track, 0);
}
