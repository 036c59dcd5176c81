// Loop files in the shapes the reader meets, read from disk as start-up reads them.
#include <gtest/gtest.h>

#include "audio/AudioTestSupport.h"
#include "engine/audio/CLoadSnd.h"
#include "engine/audio/LoopPointsFile.h"
#include "platform/MessageBox.h"

namespace {

// Each case overwrites the same file and reads it into track 3. A missing key or a value that is
// no number is not an error: the read still succeeds and gives 0.
TEST(LoopPointsFile, Shapes) {
    struct Case {
        const char* name;
        std::string text;
        uint32_t loopStart;
        uint32_t loopLength;
    };
    const Case cases[] = {
        {"four lines", ";loop\nLoopStart=44100\n\nLoopLength=88200\n", 44100, 88200},
        {"two lines", "LoopStart=100000\nLoopLength=400000", 100000, 400000},
        {"two lines ending in a break", "LoopStart=7\nLoopLength=9\n", 7, 9},
        {"comments between", ";a\n;b\nLoopStart=5\n\n;c\n;d\nLoopLength=6\n", 5, 6},
        {"missing length key", "LoopStart=5\n\nLength=6\n", 5, 0},
        {"missing start key", ";a\nStart=5\n\nLoopLength=6\n", 0, 6},
        {"comments only", ";a\n;b\n;c\n", 0, 0},
        {"comment without a break at the end", ";only", 0, 0},
        {"empty", "", 0, 0},
        {"not a number", "LoopStart=x\n\nLoopLength=\n", 0, 0},
    };
    audiotest::TempFolder folder;
    System system;
    // These reads get by without an audio engine; the loader needs the system to store the points.
    CLoadSnd loader(nullptr, &system);
    for (const Case& c : cases) {
        audiotest::WriteUtf16(folder.HostPath("track.ogg.sli"), c.text);
        // Preset to 1 so that an expected 0 proves the read wrote it, rather than finding it
        // there.
        system.runtime.loopStart[3] = 1;
        system.runtime.loopLength[3] = 1;
        ASSERT_TRUE(loader.ReadLoopPoints(folder.Path("track.ogg.sli"), 3)) << c.name;
        EXPECT_EQ(system.runtime.loopStart[3], c.loopStart) << c.name;
        EXPECT_EQ(system.runtime.loopLength[3], c.loopLength) << c.name;
    }
}

TEST(LoopPointsFile, LongLinesAreReadInPiecesOf79) {
    // The opening 79 characters are one line, the rest the next.
    const std::u16string text = u";" + std::u16string(78, u'x') + u"LoopStart=12\n\nLoopLength=3\n";
    // The semicolon and 78 letters fill the first piece exactly, so LoopStart opens the second.
    // Read as one line, it would belong to the comment and give 0.
    const LoopPoints points = ParseLoopPoints(text);
    EXPECT_EQ(points.loopStart, 12u);
    EXPECT_EQ(points.loopLength, 3u);
}

TEST(LoopPointsFile, MissingFileShowsItsPath) {
    audiotest::TempFolder folder;
    System system;
    CLoadSnd loader(nullptr, &system);
    std::u16string shown;
    // Catches the message in place of a real box, with a bar between text and title so one
    // comparison covers both.
    platform::SetMessageBoxSink([&](std::u16string_view text, std::u16string_view title) {
        shown = std::u16string(text) + u"|" + std::u16string(title);
    });
    const std::u16string path = folder.Path("none.ogg.sli");
    EXPECT_FALSE(loader.ReadLoopPoints(path, 0));
    // The sink refers to the local `shown`, so it is removed before the test ends.
    platform::SetMessageBoxSink(nullptr);
    EXPECT_EQ(shown, path + u" ファイルが見つかりません|Message");
}

}  // namespace
