/*
 * Hands fuzz input to the engine as files served from memory, under a folder path that contains
 * the process id. It also gives the targets a mutation step that repairs its result, and a check
 * that ends the run.
 */
#include "FuzzSupport.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "platform/Files.h"
#include "platform/MemoryFiles.h"
#include "platform/MessageBox.h"

namespace {

// Message boxes are expected on bad input; they must not block or flood the run.
const bool g_quietBoxes = [] {
    platform::SetMessageBoxSink([](std::u16string_view, std::u16string_view) {});
    return true;
}();

// The process's own folder, so that parallel runs never meet.
const std::string& ScratchRoot() {
    static const std::string root = "/tmp/tavin-fuzz-" + std::to_string(getpid()) + "/";
    return root;
}

}  // namespace

std::u16string ServeScratchFileAt(const std::string& name, const uint8_t* data, size_t size) {
    (void)g_quietBoxes;
    const std::u16string path = platform::GamePathFromHost(ScratchRoot() + name);
    platform::ServeFromMemory(path, data, size);
    return path;
}

std::u16string ServeScratchFile(const uint8_t* data, size_t size, const char* suffix) {
    // Calls with the same suffix share one path; inputs needed side by side must go through
    // ServeScratchFileAt with different names.
    return ServeScratchFileAt(std::string("input") + suffix, data, size);
}

std::u16string ScratchFolder() { return platform::GamePathFromHost(ScratchRoot()); }

extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

size_t MutateAndRepair(uint8_t* data, size_t size, size_t maxSize,
                       void (*repair)(uint8_t* data, size_t size)) {
    // Mutation can change the length, so the repair gets the new size; it works in place and
    // cannot resize the input.
    size = LLVMFuzzerMutate(data, size, maxSize);
    repair(data, size);
    return size;
}

void FuzzCheckFailed(const char* what) {
    std::fprintf(stderr, "fuzz check failed: %s\n", what);
    // Aborting makes libFuzzer report a crash and keep the input that caused it.
    std::abort();
}
