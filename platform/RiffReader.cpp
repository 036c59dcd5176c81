/*
 * Walks a WAV file's chunks to find where the sound lies, then hands it out in pieces. Open checks
 * the header, then uses FindChunk once for the format and once for the range of the data; Read and
 * SeekData work inside that range. The file's own position and dataPosition_ must move together,
 * so code that shifts one has to shift the other.
 */
#include "platform/RiffReader.h"

#include <algorithm>
#include <cstring>

namespace platform {
namespace {

uint32_t Le32(const uint8_t* p) {
    return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 |
           static_cast<uint32_t>(p[2]) << 16 | static_cast<uint32_t>(p[3]) << 24;
}

uint16_t Le16(const uint8_t* p) { return static_cast<uint16_t>(p[0] | p[1] << 8); }

}  // namespace

bool RiffReader::FindChunk(const char id[4], int64_t from, int64_t end, int64_t* body,
                           uint32_t* size) {
    int64_t at = from;
    while (at + 8 <= end) {
        uint8_t header[8];
        size_t got = 0;
        if (!file_.Seek(at) || !file_.Read(header, 8, &got) || got != 8) return false;
        const uint32_t chunkSize = Le32(header + 4);
        if (std::memcmp(header, id, 4) == 0) {
            *body = at + 8;
            *size = static_cast<uint32_t>(std::min<int64_t>(chunkSize, end - (at + 8)));
            return true;
        }
        // A 17-byte body whose header is at 12 puts the next header at 12 + 8 + 17 + 1 = 38. The
        // 64-bit sum keeps a huge size from wrapping.
        at += 8 + static_cast<int64_t>(chunkSize) + (chunkSize & 1u);  // bodies are word-aligned
    }
    return false;
}

bool RiffReader::Open(std::u16string_view gamePath) {
    Close();
    if (!file_.Open(gamePath, File::Mode::Read)) return false;
    const int64_t fileSize = file_.Size();
    uint8_t riff[12];
    size_t got = 0;
    if (!file_.Read(riff, sizeof(riff), &got) || got != sizeof(riff) ||
        std::memcmp(riff, "RIFF", 4) != 0 || std::memcmp(riff + 8, "WAVE", 4) != 0) {
        Close();
        return false;
    }
    // The RIFF size leaves out its own 8-byte header, hence the 8 added.
    const int64_t riffEnd = std::min<int64_t>(fileSize, 8 + static_cast<int64_t>(Le32(riff + 4)));
    int64_t body = 0;
    uint32_t size = 0;
    uint8_t fmt[16];
    if (!FindChunk("fmt ", 12, riffEnd, &body, &size) || size < 16 || !file_.Seek(body) ||
        !file_.Read(fmt, sizeof(fmt), &got) || got != sizeof(fmt)) {
        Close();
        return false;
    }
    format_ = {Le16(fmt),     Le16(fmt + 2),  Le32(fmt + 4),
               Le32(fmt + 8), Le16(fmt + 12), Le16(fmt + 14)};
    // This search starts again at 12, so the two chunks may come in either order.
    if (!FindChunk("data", 12, riffEnd, &dataStart_, &dataSize_) || !file_.Seek(dataStart_)) {
        Close();
        return false;
    }
    dataPosition_ = 0;
    return true;
}

void RiffReader::Close() {
    file_.Close();
    format_ = {};
    dataStart_ = 0;
    dataSize_ = 0;
    dataPosition_ = 0;
}

size_t RiffReader::Read(void* destination, size_t bytes) {
    if (!IsOpen()) return 0;
    const size_t wanted = std::min<size_t>(bytes, dataSize_ - dataPosition_);
    size_t got = 0;
    if (wanted == 0 || !file_.Read(destination, wanted, &got)) return 0;
    dataPosition_ += static_cast<uint32_t>(got);
    return got;
}

bool RiffReader::SeekData(uint32_t offset) {
    if (!IsOpen()) return false;
    dataPosition_ = std::min(offset, dataSize_);
    return file_.Seek(dataStart_ + dataPosition_);
}

}  // namespace platform
