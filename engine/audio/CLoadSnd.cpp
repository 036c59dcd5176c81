/*
 * Loads the sounds in a fixed order: effects, then music tracks with their loop points, then the
 * music voice and its thread. The sound mode picks the WAV or Ogg loader for both effects and
 * tracks. Loop points go into the run-time record, where the track readers find them. The first
 * failure ends the load, so the thread starts only once every track slot is ready.
 */
#include "engine/audio/CLoadSnd.h"

#include <string>

#include "engine/System.h"
#include "engine/audio/COggVStm.h"
#include "engine/audio/CWaveStm.h"
#include "engine/audio/CXa2.h"
#include "engine/audio/LoopPointsFile.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"

namespace {

constexpr int kFirstEffectLine = 64;
// A loop file is a few short lines; anything past this is not read.
constexpr size_t kLoopFileLimit = 64 * 1024;

// Joins root and name with no separator between them. The length is bounded by the array's
// capacity.
std::u16string DataPath(const System& system, std::u16string_view name) {
    const char16_t* root = system.runtime.dataRoot;
    return std::u16string(root, platform::BoundedLength(root, kPathCapacity)) +
           std::u16string(name);
}

}  // namespace

bool CLoadSnd::LoadSounds(const SoundListLine& soundListLine) {
    if (audio == nullptr || system == nullptr || !audio->Audible()) return true;
    // Audible has already limited the mode to Wave or Ogg, so "not Wave" means Ogg here.
    const bool wave = system->runtime.soundMode == static_cast<int32_t>(SoundMode::Wave);
    for (int n = 0; n < kEffectVoiceCount; ++n) {
        const std::u16string path = DataPath(*system, soundListLine(kFirstEffectLine + n));
        if (!LoadSoundEffect(path, wave ? 1 : 2, n)) return false;
    }
    for (int track = 0; track < kMusicSlotCount; ++track) {
        if (!LoadTrack(DataPath(*system, soundListLine(track)), track)) return false;
    }
    return CreateMusicVoice() && StartMusicThread();
}

bool CLoadSnd::LoadTrack(std::u16string_view path, int track) {
    // The suffix follows the full file name: "a.ogg" has its loop points in "a.ogg.sli".
    const std::u16string loopFile = std::u16string(path) + u".sli";
    if (system->runtime.soundMode == static_cast<int32_t>(SoundMode::Wave)) {
        // The WAV slot's budget comes from the loop points, so they are read first.
        return ReadLoopPoints(loopFile, track) && CWaveStm(system).Open(path, track);
    }
    if (!COggVStm(system).Open(path, track) || !ReadLoopPoints(loopFile, track)) return false;
    // Clears the slot's loop counters and seeks to frame 0, so that playback starts from the
    // beginning.
    RewindMusicTrack(track);
    return true;
}

bool CLoadSnd::LoadSoundEffect(std::u16string_view path, int kind, int n) {
    switch (kind) {
        case 1:
            result = audio->LoadWaveEffect(path, n);
            break;
        case 2:
            result = audio->LoadOggEffect(path, n);
            break;
        default:
            // An unknown kind counts as success and so does not stop the load.
            result = 1;
            break;
    }
    return result != 0;
}

bool CLoadSnd::ReadLoopPoints(std::u16string_view path, int track) {
    // The track indexes the loopStart and loopLength arrays below, which have one entry per music
    // slot.
    if (track < 0 || track >= kMusicSlotCount) return false;
    platform::File file;
    if (!file.Open(path, platform::File::Mode::Read)) {
        platform::ShowMessageBox(std::u16string(path) + u" ファイルが見つかりません", u"Message");
        return false;
    }
    std::string bytes(kLoopFileLimit, '\0');
    size_t got = 0;
    file.Read(bytes.data(), bytes.size(), &got);
    // Cuts the buffer to the bytes really read, so the parser does not see the zero padding.
    bytes.resize(got);
    const LoopPoints points = ParseLoopPoints(DecodeLoopPointsText(bytes));
    system->runtime.loopStart[track] = points.loopStart;
    system->runtime.loopLength[track] = points.loopLength;
    return true;
}

bool CLoadSnd::CreateMusicVoice() { return audio->CreateMusicVoice(); }

bool CLoadSnd::StartMusicThread() { return audio->StartMusicThread(); }
