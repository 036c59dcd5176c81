// Files served from memory: every way the game opens a file for reading gets the served
// bytes, ahead of the disk; writing and unserved paths still go to the disk.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "platform/Files.h"
#include "platform/MemoryFiles.h"
#include "platform/Text.h"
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

// A decoder seeks about in its input: from the start, from where it is and from the end, and
// rewinds; past the end it reads nothing, and before the start the seek fails. The input is
// longer than the stream's buffer, so that the served position is not always at the end.
TEST_F(MemoryFiles, AServedStreamSeeksAndRewindsAsADiskFileDoes) {
    std::string served(40000, '\0');
    for (size_t i = 0; i < served.size(); ++i) served[i] = static_cast<char>('a' + i % 23);
    const std::u16string path = folder.gamePath() + u"snd\\a.ogg";
    platform::ServeFromMemory(path, served.data(), served.size());
    std::FILE* stream = platform::OpenStream(path, "rb");
    ASSERT_NE(stream, nullptr);
    auto readTwo = [&] {
        char c[2] = {};
        const size_t got = std::fread(c, 1, 2, stream);
        return std::string(c, got);
    };
    EXPECT_EQ(readTwo(), "ab");
    const long end = static_cast<long>(served.size());
    struct Case {
        long offset;
        int whence;
        long at;
    };
    const Case cases[] = {{30000, SEEK_SET, 30000},      {7, SEEK_CUR, 30009},
                          {-20000, SEEK_CUR, 10011},     {-1, SEEK_END, end - 1},
                          {-5000, SEEK_END, end - 5000}, {0, SEEK_END, end},
                          {5, SEEK_END, end + 5},        {3, SEEK_SET, 3}};
    for (const Case& k : cases) {
        SCOPED_TRACE(k.at);
        ASSERT_EQ(std::fseek(stream, k.offset, k.whence), 0);
        EXPECT_EQ(std::ftell(stream), k.at);
        EXPECT_EQ(readTwo(), k.at < end ? served.substr(static_cast<size_t>(k.at), 2) : "");
        std::clearerr(stream);
    }
    EXPECT_NE(std::fseek(stream, -end - 5, SEEK_END), 0);
    std::fseek(stream, 8, SEEK_SET);
    std::rewind(stream);
    EXPECT_EQ(std::ftell(stream), 0);
    EXPECT_EQ(readTwo(), "ab");
    std::fclose(stream);
}

// One File object opened again and again: each open starts at the front of what it opened,
// whether it held a served file read part way, a disk file or the same path before.
TEST_F(MemoryFiles, AReusedFileReopensAtTheFrontOfEachPath) {
    folder.WriteText("disk.dat", "disk bytes");
    const std::u16string base = folder.gamePath();
    static const char kFirst[] = "first served";
    static const char kSecond[] = "second";
    platform::ServeFromMemory(base + u"a.dat", kFirst, 12);
    platform::ServeFromMemory(base + u"b.dat", kSecond, 6);
    const struct {
        const char16_t* name;
        const char* bytes;
    } opens[] = {{u"a.dat", "first served"}, {u"b.dat", "second"}, {u"disk.dat", "disk bytes"},
                 {u"a.dat", "first served"}, {u"a.dat", "first served"}};
    platform::File file;
    for (const auto& o : opens) {
        SCOPED_TRACE(o.bytes);
        ASSERT_TRUE(file.Open(base + o.name, platform::File::Mode::Read));
        EXPECT_EQ(file.Size(), static_cast<int64_t>(std::strlen(o.bytes)));
        char buffer[16] = {};
        size_t got = 0;
        ASSERT_TRUE(file.Read(buffer, 3, &got));  // part way only: the next open starts over
        EXPECT_EQ(std::string(buffer, got), std::string(o.bytes, 3));
        ASSERT_TRUE(file.Read(buffer, sizeof(buffer), &got));
        EXPECT_EQ(std::string(buffer, got), o.bytes + 3);
        ASSERT_TRUE(file.Seek(1));
        ASSERT_TRUE(file.Read(buffer, 2, &got));
        EXPECT_EQ(std::string(buffer, got), std::string(o.bytes + 1, 2));
    }
}

// The lookup folds every ASCII letter and either separator, so a served name is found however
// the game spells it; other characters must match as they are.
TEST_F(MemoryFiles, EveryLetterOfAServedPathIsFolded) {
    static const char kServed[] = "abc";
    const std::u16string base = folder.gamePath();
    platform::ServeFromMemory(base + u"abcdefghijklm\\nopqrstuvwxyz.dat", kServed, 3);
    for (const char16_t* spelling :
         {u"ABCDEFGHIJKLM/NOPQRSTUVWXYZ.DAT", u"abcdefghijklm\\nopqrstuvwxyz.dat",
          u"AbCdEfGhIjKlM\\nOpQrStUvWxYz.DaT", u"aBcDeFgHiJkLm/NoPqRsTuVwXyZ.dAt"}) {
        SCOPED_TRACE(platform::ToUtf8(spelling));
        EXPECT_EQ(ReadWhole(base + spelling), "abc");
    }
    platform::ServeFromMemory(base + u"ABCDEFGHIJKLM/NOPQRSTUVWXYZ.DAT", kServed + 1, 2);
    EXPECT_EQ(ReadWhole(base + u"abcdefghijklm\\nopqrstuvwxyz.dat"), "bc") << "the same file";
    // Only ASCII folds: an accented capital is another name.
    platform::ServeFromMemory(base + u"\u00e9t\u00e9.dat", kServed, 3);
    EXPECT_FALSE(platform::FileExists(base + u"\u00c9T\u00c9.DAT"));
}
