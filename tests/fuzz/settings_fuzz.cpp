// "Game.ini": any bytes give live settings within their ranges.
#include <cstdlib>
#include <memory>

#include "FuzzSupport.h"
#include "engine/System.h"
#include "state/CLoadFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    auto system = std::make_unique<System>();
    const std::u16string path = WriteScratchFile(data, size, ".ini");
    CLoadFile(system.get(), nullptr).ReadSettingsFile(path);
    const RuntimeState& rt = system->runtime;
    const ScreenSettings& screen = system->screen;
    if (rt.musicVolume < 0 || rt.musicVolume > 10000 || rt.effectVolume < 0 ||
        rt.effectVolume > 10000 || screen.timingMode < 0 || screen.timingMode > 3 ||
        screen.framePattern < 0 || screen.framePattern > 2 || screen.fullScreen < 0 ||
        screen.fullScreen > 1 || rt.soundMode < 0 || rt.soundMode > 2) {
        std::abort();
    }
    return 0;
}
