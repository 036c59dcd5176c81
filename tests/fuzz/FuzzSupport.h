// What every fuzz target shares: a scratch file per process that holds the input, so
// that the readers open it by path exactly as they open the game's files.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

// Writes the input to this process's scratch file; returns its game path.
std::u16string WriteScratchFile(const uint8_t* data, size_t size, const char* suffix = "");
