#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/Files.h"
#include "platform/MessageBox.h"

namespace {

// Message boxes are expected on bad input; they must not block or flood the run.
const bool g_quietBoxes = [] {
    platform::SetMessageBoxSink([](std::u16string_view, std::u16string_view) {});
    return true;
}();

// The process's own folder, removed when the run ends normally.
class Scratch {
public:
    Scratch() : root_("/tmp/tavin-fuzz-" + std::to_string(getpid()) + "/") {
        std::filesystem::create_directories(root_);
    }
    ~Scratch() {
        std::error_code ignored;
        std::filesystem::remove_all(root_, ignored);
    }
    const std::string& root() const { return root_; }

private:
    std::string root_;
};

const Scratch& TheScratch() {
    static const Scratch scratch;
    return scratch;
}

}  // namespace

std::u16string WriteScratchFileAt(const std::string& name, const uint8_t* data, size_t size) {
    (void)g_quietBoxes;
    const std::filesystem::path path = TheScratch().root() + name;
    std::error_code ignored;
    std::filesystem::create_directories(path.parent_path(), ignored);
    if (std::FILE* file = std::fopen(path.c_str(), "wb")) {
        if (size > 0) std::fwrite(data, 1, size, file);
        std::fclose(file);
    }
    return platform::GamePathFromHost(path.string());
}

std::u16string WriteScratchFile(const uint8_t* data, size_t size, const char* suffix) {
    return WriteScratchFileAt(std::string("input") + suffix, data, size);
}

std::u16string ScratchFolder() { return platform::GamePathFromHost(TheScratch().root()); }

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

size_t MutateAndRepair(uint8_t* data, size_t size, size_t maxSize,
                       void (*repair)(uint8_t* data, size_t size)) {
    size = LLVMFuzzerMutate(data, size, maxSize);
    repair(data, size);
    return size;
}

void FuzzCheck(bool ok, const char* what) {
    if (ok) return;
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    std::abort();
}
