// Files served from memory: every way the game opens a file for reading gets the served
// bytes, ahead of the disk; writing and unserved paths still go to the disk.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/Files.h"
#include "platform/MemoryFiles.h"
#include "support/TempFolder.h"

namespace {

std::string ReadWhole(std::u16string_view path) {
    platform::File file;
    if (!file.Open(path, platform::File::Mode::Read)) return "(not opened)";
    std::string bytes(64, '\0');
    size_t got = 0;
    file.Read(bytes.data(), bytes.size(), &got);
    bytes.resize(got);
    return bytes;
}

std::string ReadStream(std::u16string_view path) {
    std::FILE* stream = platform::OpenStream(path, "rb");
    if (stream == nullptr) return "(not opened)";
    char buffer[64];
    const size_t got = std::fread(buffer, 1, sizeof(buffer), stream);
    std::fclose(stream);
    return std::string(buffer, got);
}

class MemoryFiles : public ::testing::Test {
protected:
    void TearDown() override { platform::StopServingFromMemory(); }
    TempFolder folder;
};

}  // namespace

TEST_F(MemoryFiles, ServedBytesAreReadAheadOfTheDiskByEveryReader) {
    folder.WriteText("sys/Item.dat", "on disk");
    folder.WriteText("other.dat", "other on disk");
    const std::u16string base = folder.gamePath();
    static const char kServed[] = "served bytes";
    platform::ServeFromMemory(base + u"sys\\item.dat", kServed, 12);

    for (const std::u16string& spelling : {base + u"sys\\item.dat", base + u"SYS/Item.DAT"}) {
        EXPECT_TRUE(platform::FileExists(spelling));
        EXPECT_EQ(ReadWhole(spelling), "served bytes");
        EXPECT_EQ(ReadStream(spelling), "served bytes");
    }
    platform::File file;
    ASSERT_TRUE(file.Open(base + u"sys\\item.dat", platform::File::Mode::Read));
    EXPECT_EQ(file.Size(), 12);
    ASSERT_TRUE(file.Seek(7));
    char tail[16] = {};
    size_t got = 0;
    EXPECT_TRUE(file.Read(tail, sizeof(tail), &got));
    EXPECT_EQ(std::string(tail, got), "bytes");
    EXPECT_TRUE(file.Seek(40));  // past the end: reads give nothing, as on the disk
    EXPECT_TRUE(file.Read(tail, sizeof(tail), &got));
    EXPECT_EQ(got, 0u);
    file.Close();

    EXPECT_EQ(ReadWhole(base + u"other.dat"), "other on disk");  // not served
    // An empty file served is there and empty.
    platform::ServeFromMemory(base + u"empty.dat", kServed, 0);
    EXPECT_EQ(ReadWhole(base + u"empty.dat"), "");
    EXPECT_EQ(ReadStream(base + u"empty.dat"), "");
    // Serving again replaces the bytes.
    platform::ServeFromMemory(base + u"sys\\item.dat", kServed + 7, 5);
    EXPECT_EQ(ReadWhole(base + u"sys\\item.dat"), "bytes");

    // Writing goes to the disk and leaves the served bytes as they are.
    platform::File out;
    ASSERT_TRUE(out.Open(base + u"sys\\item.dat", platform::File::Mode::CreateAlways));
    EXPECT_TRUE(out.Write("new", 3));
    out.Close();
    EXPECT_EQ(ReadWhole(base + u"sys\\item.dat"), "bytes");
    platform::StopServingFromMemory();
    EXPECT_EQ(ReadWhole(base + u"sys\\item.dat"), "new");
    EXPECT_FALSE(platform::FileExists(base + u"empty.dat"));
}
