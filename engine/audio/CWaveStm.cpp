/*
 * Streams WAV music from per-track slots, looping by a byte budget. Open sets the budget to the
 * loop end, and Read spends it, seeks to the loop start and refills it with the loop length. The
 * slots are shared by all CWaveStm objects, so a temporary one can open a track that another
 * reads. Each slot's lock keeps Open, Read and Close on that track apart.
 */
#include "engine/audio/CWaveStm.h"

#include <algorithm>
#include <cstring>
#include <mutex>

#include "engine/System.h"
#include "engine/audio/CXa2.h"
#include "platform/MessageBox.h"
#include "platform/RiffReader.h"

namespace {

struct WaveSlot {
    platform::RiffReader reader;
    uint64_t budget;  // data bytes left before the loop end
    std::mutex lock;
};

WaveSlot g_waveSlots[kMusicSlotCount];

bool ValidTrack(int track) { return track >= 0 && track < kMusicSlotCount; }

}  // namespace

bool CWaveStm::Open(std::u16string_view path, int track) {
    if (!ValidTrack(track) || system_ == nullptr) return false;
    WaveSlot& slot = g_waveSlots[track];
    std::lock_guard lock(slot.lock);
    if (!slot.reader.Open(path)) {
        platform::ShowMessageBox(u"WAVEファイルを開くのに失敗", u"Error");
        return false;
    }
    const RuntimeState& rt = system_->runtime;
    // Loop points count frames of 4 bytes. Start 1000 and length 5000 give 24000 bytes; widening
    // to 64 bits first keeps large values from wrapping.
    slot.budget = 4 * (uint64_t{rt.loopStart[track]} + rt.loopLength[track]);
    return true;
}

bool CWaveStm::Read(int bytes, int track, uint8_t* destination) {
    if (!ValidTrack(track) || destination == nullptr || bytes <= 0) return true;
    WaveSlot& slot = g_waveSlots[track];
    std::lock_guard lock(slot.lock);
    size_t filled = 0;
    const auto wanted = static_cast<size_t>(bytes);
    while (system_ != nullptr && slot.reader.IsOpen() && filled < wanted) {
        // Never asks past the loop end. With 3000 bytes of budget and 8000 wanted, the first pass
        // reads 3000 and the next 5000 from the loop start.
        const auto ask = static_cast<size_t>(std::min<uint64_t>(wanted - filled, slot.budget));
        const size_t got = ask != 0 ? slot.reader.Read(destination + filled, ask) : 0;
        filled += got;
        slot.budget -= got;
        if (slot.budget == 0) {
            const RuntimeState& rt = system_->runtime;
            const uint64_t loopStart = 4 * uint64_t{rt.loopStart[track]};
            slot.reader.SeekData(static_cast<uint32_t>(std::min<uint64_t>(loopStart, UINT32_MAX)));
            slot.budget = 4 * uint64_t{rt.loopLength[track]};
            // A zero loop length would make every further pass read nothing, so the loop ends and
            // the rest becomes silence.
            if (slot.budget == 0) break;
        } else if (got < ask) {
            break;  // the data ended before the loop end
        }
    }
    if (filled < wanted) std::memset(destination + filled, 0, wanted - filled);
    return true;
}

void CWaveStm::Close(int track) {
    if (!ValidTrack(track)) return;
    WaveSlot& slot = g_waveSlots[track];
    std::lock_guard lock(slot.lock);
    slot.reader.Close();
}
