// WAV files: the RIFF/WAVE container's "fmt " and "data" chunks, read as the game's WAV
// sound path needs them (the format, then the sound data read on in pieces).
#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/Files.h"

namespace platform {

// The "fmt " chunk's opening 16 bytes.
struct WaveFormat {
    uint16_t formatTag;  // 1: integer PCM
    uint16_t channels;
    uint32_t samplesPerSec;
    uint32_t avgBytesPerSec;
    uint16_t blockAlign;
    uint16_t bitsPerSample;
};

class RiffReader {
public:
    // Opens a RIFF "WAVE" file with a "fmt " chunk of at least 16 bytes and a "data"
    // chunk, and stands at the start of the data. Chunk sizes are checked against the
    // file: a "data" chunk longer than the file is cut to what the file holds.
    bool Open(std::u16string_view gamePath);
    void Close();
    bool IsOpen() const { return file_.IsOpen(); }

    const WaveFormat& Format() const { return format_; }
    uint32_t DataSize() const { return dataSize_; }
    // Reads on through the data chunk, never past its end; returns the bytes read.
    size_t Read(void* destination, size_t bytes);
    // Moves to `offset` bytes into the data chunk (clamped to its end).
    bool SeekData(uint32_t offset);

private:
    // Finds the chunk `id` among those from `from` up to `end`; its body follows.
    bool FindChunk(const char id[4], int64_t from, int64_t end, int64_t* body, uint32_t* size);

    File file_;
    WaveFormat format_{};
    int64_t dataStart_ = 0;
    uint32_t dataSize_ = 0;
    uint32_t dataPosition_ = 0;
};

}  // namespace platform
