#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>

#include "platform/Files.h"
#include "platform/MessageBox.h"

namespace {
// Message boxes are expected on bad input; they must not block or flood the run.
const bool g_quietBoxes = [] {
    platform::SetMessageBoxSink([](std::u16string_view, std::u16string_view) {});
    return true;
}();
}  // namespace

std::u16string WriteScratchFile(const uint8_t* data, size_t size, const char* suffix) {
    (void)g_quietBoxes;
    const std::string path =
        "/tmp/tavin-fuzz-" + std::to_string(getpid()) + std::string(suffix);
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        if (size > 0) std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    return platform::GamePathFromHost(path);
}
