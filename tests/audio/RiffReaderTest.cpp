// WAV files, whole and damaged: the reader finds the format and the data or refuses.
#include <gtest/gtest.h>

#include <fstream>

#include "audio/AudioTestSupport.h"
#include "platform/RiffReader.h"

namespace {

// Lowest byte first, as RIFF stores its numbers: 44100 is 0xAC44 and gives the bytes 44 AC 00 00.
std::string Le32(uint32_t v) { return {char(v), char(v >> 8), char(v >> 16), char(v >> 24)}; }

// "fmt " of 16-bit stereo at 44,100 Hz.
std::string FormatChunk(uint32_t size = 16) {
    // The literals hold zero bytes, so each is given its length of 4; without it the string would
    // end at the first zero.
    std::string body = std::string("\x01\x00\x02\x00", 4) + Le32(44100) + Le32(176400) +
                       std::string("\x04\x00\x10\x00", 4);
    // The body follows the stated size: 14 cuts off the last two bytes, the bits per sample, and
    // 18 adds two zero bytes.
    body.resize(size, '\0');
    return "fmt " + Le32(size) + body;
}

// The size field leaves out its own eight-byte header but counts "WAVE": a 24-byte format chunk
// and 16 bytes of data give 44.
std::string Riff(const std::string& chunks) {
    return "RIFF" + Le32(4 + chunks.size()) + "WAVE" + chunks;
}

TEST(RiffReader, FindsFormatAndDataOrRefuses) {
    struct Case {
        const char* name;
        std::string bytes;
        bool opens;
        uint32_t dataSize;
    };
    const std::string data8 = "data" + Le32(8) + std::string(8, '\x11');
    const Case cases[] = {
        {"plain", Riff(FormatChunk() + data8), true, 8},
        {"chunk before the format, odd size padded",
         Riff("LIST" + Le32(3) + "abc" + std::string(1, '\0') + FormatChunk() + data8), true, 8},
        {"longer format chunk", Riff(FormatChunk(18) + data8), true, 8},
        {"data longer than the file", Riff(FormatChunk() + "data" + Le32(1000000) + "abcd"), true,
         4},
        {"format too short", Riff(FormatChunk(14) + data8), false, 0},
        {"no data chunk", Riff(FormatChunk()), false, 0},
        {"not WAVE", "RIFF" + Le32(4) + "AVI ", false, 0},
        {"short header", "RIFF", false, 0},
        {"chunk size past the end", Riff("junk" + Le32(0xFFFFFFF0u) + FormatChunk() + data8), false,
         0},
    };
    audiotest::TempFolder folder;
    for (const Case& c : cases) {
        // The stream is a temporary, so the file is flushed and closed before Open reads it, and
        // each case overwrites the last.
        std::ofstream(folder.HostPath("t.wav"), std::ios::binary) << c.bytes;
        platform::RiffReader reader;
        ASSERT_EQ(reader.Open(folder.Path("t.wav")), c.opens) << c.name;
        if (!c.opens) continue;
        EXPECT_EQ(reader.Format().channels, 2) << c.name;
        EXPECT_EQ(reader.Format().samplesPerSec, 44100u) << c.name;
        EXPECT_EQ(reader.DataSize(), c.dataSize) << c.name;
        char buffer[16];
        // The buffer is larger than the data of any case, so the first read must stop at the end
        // of the data and the second find nothing.
        EXPECT_EQ(reader.Read(buffer, sizeof(buffer)), c.dataSize) << c.name;
        EXPECT_EQ(reader.Read(buffer, sizeof(buffer)), 0u) << c.name;
    }
}

}  // namespace
