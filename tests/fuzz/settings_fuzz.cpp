// "Game.ini": any bytes give live settings inside their ranges.
#include <memory>

#include "FuzzSupport.h"
#include "engine/System.h"
#include "state/CLoadFile.h"

// Reads the bytes as a settings file into a newly built System, then checks the values the reader
// leaves in the screen settings and the runtime state. The System is local to the call, so no
// setting carries over to the next input.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto system = std::make_unique<System>();  // fresh defaults: a short file keeps them
    const std::u16string path = ServeScratchFile(data, size, ".ini");
    CLoadFile(system.get(), nullptr).ReadSettingsFile(path);
    const ScreenSettings& screen = system->screen;
    const RuntimeState& rt = system->runtime;
    FuzzCheck(InRange(screen.fullScreen, 0, 1), "full screen flag");
    FuzzCheck(InRange(screen.timingMode, 0, 3), "timing mode");
    FuzzCheck(InRange(screen.framePattern, 0, 2), "frame pattern");
    // Only these two sound modes pass; SoundMode::Wave exists as well but counts as a failure
    // here.
    FuzzCheck(rt.soundMode == static_cast<int32_t>(SoundMode::None) ||
                  rt.soundMode == static_cast<int32_t>(SoundMode::Ogg),
              "sound mode");
    FuzzCheck(InRange(rt.musicVolume, 0, 10000) && InRange(rt.effectVolume, 0, 10000), "volumes");
    FuzzCheck(InRange(screen.menuSnapshot[4], 0, 20) && InRange(screen.menuSnapshot[5], 0, 20),
              "volume steps");
    return 0;
}
