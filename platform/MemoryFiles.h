// Files served from memory by game path, ahead of the disk, for reading only. The fuzz
// targets hand each input to the game's own readers this way: no write and no wait for
// the file system per input. Nothing is served unless a caller asks for it.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

namespace platform {

struct MemoryFile {
    const uint8_t* data;
    size_t size;
};

// Reads of `gamePath` (separators and ASCII case as the disk lookup allows) get these
// bytes, which the caller keeps while they are served; a later call for the same path
// serves the new bytes.
void ServeFromMemory(std::u16string_view gamePath, const void* data, size_t size);
// Serves nothing from memory any more.
void StopServingFromMemory();
// The bytes served for a game path; null when it is not served from memory.
const MemoryFile* FindMemoryFile(std::u16string_view gamePath);

}  // namespace platform
