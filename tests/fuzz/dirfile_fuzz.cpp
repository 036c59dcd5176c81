// "dir.txt": any bytes give a terminated data-folder name of at most 80 characters.
#include <cstdlib>

#include "FuzzSupport.h"
#include "engine/DirFile.h"
#include "engine/System.h"
#include "platform/Text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static System system;
    const std::u16string path = ServeScratchFile(data, size, ".dir");
    if (ReadDirFile(system, path)) {
        if (platform::BoundedLength(system.dataFolder, kDataFolderCapacity) > 80) std::abort();
    }
    return 0;
}
