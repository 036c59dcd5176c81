// What every fuzz target shares: a scratch folder per process whose files are served from
// memory, so that the readers open each input by path exactly as they open the game's
// files without waiting for a disk, and a check that stops the run when a reader leaves a
// value outside its table.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

// Serves the bytes (kept by the caller until the next input) as this process's scratch
// file; returns its game path.
std::u16string ServeScratchFile(const uint8_t* data, size_t size, const char* suffix = "");

// Serves the bytes as `name` ('/'-separated) inside the scratch folder.
std::u16string ServeScratchFileAt(const std::string& name, const uint8_t* data, size_t size);

// The scratch folder as a game path ending in '\' (a data folder for readers that build
// their paths from one). Nothing of it is on the disk.
std::u16string ScratchFolder();

// A mutation by libFuzzer's own mutators, then `repair` over the result: formats with
// checksums keep them valid, so that mutations reach the decoder behind the check.
size_t MutateAndRepair(uint8_t* data, size_t size, size_t maxSize,
                       void (*repair)(uint8_t* data, size_t size));

// The targets' own checks look at whole tables after every input; they are not the code
// under test, so they carry neither coverage feedback nor address checks (and are inlined
// into each other only when they are marked alike).
#define FUZZ_CHECKS __attribute__((no_sanitize("coverage", "address")))

// Prints the message and aborts: the fuzzer keeps the input as a finding.
[[noreturn]] void FuzzCheckFailed(const char* what);

// Aborts with the message when `ok` is false.
FUZZ_CHECKS inline void FuzzCheck(bool ok, const char* what) {
    if (!ok) FuzzCheckFailed(what);
}

// True when low <= value <= high.
FUZZ_CHECKS inline bool InRange(long long value, long long low, long long high) {
    return value >= low && value <= high;
}

// Puts one part of a record (an array too) back as the fresh record holds it: each input
// starts from the same state without copying the whole record every time.
template <typename T>
void RestorePart(T& part, const T& fresh) {
    std::memcpy(static_cast<void*>(&part), &fresh, sizeof(T));
}

