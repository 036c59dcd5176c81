// Loop files: any bytes give the track's two loop points (never a hang).
#include <memory>

#include "FuzzSupport.h"
#include "engine/System.h"
#include "engine/audio/CLoadSnd.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const auto system = std::make_unique<System>();
    const std::u16string path = ServeScratchFile(data, size, ".ogg.sli");
    CLoadSnd loader(nullptr, system.get());
    FuzzCheck(loader.ReadLoopPoints(path, 7), "loop file read");
    return 0;
}
