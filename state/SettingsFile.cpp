// CLoadFile's settings file: the raw 40-byte "Game.ini" record.
#include <cstring>

// Upward, on purpose: the file is the raw image of the settings record System owns, and
// reading it derives System's live screen and input settings.
#include "engine/System.h"
#include "platform/Files.h"
#include "state/CLoadFile.h"

namespace {

constexpr size_t kSettingsBytes = 40;
constexpr size_t kPadMapByte = 24;
constexpr size_t kMusicVolumeByte = 34;
constexpr size_t kEffectVolumeByte = 35;
constexpr int32_t kMaxVolumeStep = 20;

// Bytes 0..23 as the settings image holds them.
void ImageToBytes(const SettingsImage& image, uint8_t* bytes) {
    // The pieces cover 5 + 4 + 4 + 11 = 24 bytes. Copying by memcpy matters for the two middle
    // fields, which sit at odd byte offsets where a direct 32-bit access would be misaligned.
    std::memcpy(bytes, image.bytes0to4, 5);
    std::memcpy(bytes + 5, &image.bytes5to8, 4);
    std::memcpy(bytes + 9, &image.bytes9to12, 4);
    std::memcpy(bytes + 13, image.bytes13to23, 11);
}

// Exact inverse of ImageToBytes; the offsets in both have to change together, or settings shift on
// the next read and write.
void BytesToImage(const uint8_t* bytes, SettingsImage& image) {
    std::memcpy(image.bytes0to4, bytes, 5);
    std::memcpy(&image.bytes5to8, bytes + 5, 4);
    std::memcpy(&image.bytes9to12, bytes + 9, 4);
    std::memcpy(image.bytes13to23, bytes + 13, 11);
}

// Only the top needs a limit, since the byte is unsigned: 255 becomes 20.
int32_t VolumeStep(uint8_t byte) { return byte > kMaxVolumeStep ? kMaxVolumeStep : byte; }

// The live settings that the image's bytes select; values outside a byte's range leave
// their setting as it was.
void DeriveLiveSettings(System& system, const uint8_t* b) {
    ScreenSettings& screen = system.screen;
    InputState& input = system.input;
    RuntimeState& rt = system.runtime;
    if (b[2] <= 1) screen.fullScreen = b[2];
    screen.vsync = b[3] != 0;
    // This can only switch the flag on; a zero byte leaves it as it was. The font quality in byte
    // 23 works the same way.
    if (b[16] != 0) rt.dataFolderRelative = 1;
    // Unlike the range-checked bytes, any value but 1 selects 0 here.
    input.iniInputMode = b[17] == 1 ? 1 : 0;
    if (b[18] <= 3) screen.timingMode = b[18];
    if (b[19] <= 2) screen.framePattern = b[19];
    rt.frameSkip = b[20] != 0;
    // Byte 21 gives None for 0 and Ogg for both 1 and 2; from 3 up the sound mode stays as it was.
    if (b[21] == 0) rt.soundMode = static_cast<int32_t>(SoundMode::None);
    if (b[21] == 1 || b[21] == 2) rt.soundMode = static_cast<int32_t>(SoundMode::Ogg);
    rt.fontChoice = static_cast<int32_t>(FontChoice::VLGothic);  // whatever byte 22 holds
    if (b[23] != 0) rt.fontQuality = 1;
}

}  // namespace

// Fills a buffer from the current state, lays the file's bytes over it and spreads the result to
// the image, the live settings and the menu's copy. A missing file therefore runs through the same
// steps with the current values.
bool CLoadFile::ReadSettingsFile(std::u16string_view path) {
    System& system = *system_;
    RuntimeState& rt = system.runtime;
    InputState& input = system.input;
    // Bytes a short file does not reach keep the values they stand for now.
    uint8_t bytes[kSettingsBytes] = {};
    ImageToBytes(system.settings, bytes);
    std::memcpy(bytes + kPadMapByte, input.padButtonMap, sizeof(input.padButtonMap));
    // The division drops the remainder, so reading settings rounds a volume down to a whole step
    // even without a file: 7300 becomes step 14 and comes back as 7000.
    bytes[kMusicVolumeByte] = static_cast<uint8_t>(rt.musicVolume / kVolumePerStep);
    bytes[kEffectVolumeByte] = static_cast<uint8_t>(rt.effectVolume / kVolumePerStep);
    // 1. The file's bytes, when it exists (a missing file is no error).
    platform::File file;
    if (file.Open(path, platform::File::Mode::Read)) {
        file.Read(bytes, kSettingsBytes, nullptr);
        file.Close();
    }
    BytesToImage(bytes, system.settings);
    std::memcpy(input.padButtonMap, bytes + kPadMapByte, sizeof(input.padButtonMap));
    const int32_t musicStep = VolumeStep(bytes[kMusicVolumeByte]);
    const int32_t effectStep = VolumeStep(bytes[kEffectVolumeByte]);
    // 2. The live values.
    ImageToBytes(system.settings, bytes);
    // Has to run before the snapshot below, which copies the live fields and so shows the old
    // value where a byte was out of range.
    DeriveLiveSettings(system, bytes);
    // 3. The settings screen's working copy.
    ScreenSettings& screen = system.screen;
    // The position in this list is the index in menuSnapshot, so the order is fixed. Volumes go in
    // as steps 0..20, not as live values.
    const int32_t snapshot[10] = {screen.fullScreen,
                                  screen.vsync,
                                  screen.timingMode,
                                  rt.frameSkip,
                                  musicStep,
                                  effectStep,
                                  input.padButtonMap[0],
                                  input.padButtonMap[1],
                                  input.padButtonMap[2],
                                  input.padButtonMap[3]};
    for (int i = 0; i < 10; ++i) screen.menuSnapshot[i] = snapshot[i];
    // 4. Volumes and the texel bias.
    rt.musicVolume = musicStep * kVolumePerStep;
    rt.effectVolume = effectStep * kVolumePerStep;
    rt.texelBias = system.settings.bytes5to8;
    return true;
}

// Starts from the image as last read, then overlays the settings kept live. Bytes not overlaid,
// such as 16, 17, 19, 21 and 23, are written back as the image holds them.
bool CLoadFile::WriteSettingsFile(std::u16string_view path) {
    const System& system = *system_;
    const RuntimeState& rt = system.runtime;
    uint8_t bytes[kSettingsBytes] = {};  // 36..39 stay zero
    ImageToBytes(system.settings, bytes);
    bytes[2] = static_cast<uint8_t>(system.screen.fullScreen);
    bytes[3] = static_cast<uint8_t>(system.screen.vsync);
    bytes[18] = static_cast<uint8_t>(system.screen.timingMode);
    bytes[20] = static_cast<uint8_t>(rt.frameSkip);
    // Saved from the live choice, although reading sets the font without looking at this byte.
    bytes[22] = static_cast<uint8_t>(rt.fontChoice);
    std::memcpy(bytes + kPadMapByte, system.input.padButtonMap, sizeof(system.input.padButtonMap));
    bytes[kMusicVolumeByte] = static_cast<uint8_t>(rt.musicVolume / kVolumePerStep);
    bytes[kEffectVolumeByte] = static_cast<uint8_t>(rt.effectVolume / kVolumePerStep);
    platform::File file;
    // The chain stops at the first failure, and a failed close also counts as a failed save.
    return file.Open(path, platform::File::Mode::CreateAlways) &&
           file.Write(bytes, kSettingsBytes) && file.Close();
}
