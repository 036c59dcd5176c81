// What every fuzz target shares: a scratch folder per process that holds the input, so
// that the readers open it by path exactly as they open the game's files, and a check
// that stops the run when a reader leaves a value outside its table.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Writes the input to this process's scratch file; returns its game path.
std::u16string WriteScratchFile(const uint8_t* data, size_t size, const char* suffix = "");

// Writes the input to `name` ('/'-separated, sub-folders made) inside the scratch folder.
std::u16string WriteScratchFileAt(const std::string& name, const uint8_t* data, size_t size);

// The scratch folder as a game path ending in '\' (a data folder for readers that build
// their paths from one).
std::u16string ScratchFolder();

// A mutation by libFuzzer's own mutators, then `repair` over the result: formats with
// checksums keep them valid, so that mutations reach the decoder behind the check.
size_t MutateAndRepair(uint8_t* data, size_t size, size_t maxSize,
                       void (*repair)(uint8_t* data, size_t size));

// Aborts with the message when `ok` is false: the fuzzer keeps the input as a finding.
void FuzzCheck(bool ok, const char* what);

// True when low <= value <= high.
inline bool InRange(long long value, long long low, long long high) {
    return value >= low && value <= high;
}
