// The start-up sound loading through its one entry, CLoadSnd::LoadSounds.
#include <gtest/gtest.h>

#include "audio/AudioTestSupport.h"
#include "engine/audio/CLoadSnd.h"
#include "engine/audio/COggVStm.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"

namespace {

// Builds a complete data folder for each test, so a test only has to damage one piece of it. What
// a load leaves behind is checked in loopback, since the loader itself is gone by then.
class SoundLoadingTest : public ::testing::Test {
protected:
    void SetUp() override {
        // One short sound serves every line; each music line has its loop file.
        audiotest::WriteOgg(folder.HostPath("s.ogg"), audiotest::Chirp(20000));
        // The loader gets bare file names, so the data root must point at the temporary folder
        // before Load runs.
        platform::CopyText(loopback.system.runtime.dataRoot, kPathCapacity, folder.Path(""));
        for (int track = 0; track < kMusicSlotCount; ++track) {
            std::filesystem::copy_file(folder.HostPath("s.ogg"),
                                       folder.HostPath("m" + std::to_string(track) + ".ogg"));
            audiotest::WriteUtf16(folder.HostPath("m" + std::to_string(track) + ".ogg.sli"),
                                  ";loop\nLoopStart=100\n\nLoopLength=10000\n");
        }
        // The lines below kMusicSlotCount name the music tracks, one file each; the rest are
        // effects and share s.ogg.
        for (int line = 0; line < 96; ++line) {
            names[line] = line < kMusicSlotCount
                              ? u"m" + platform::FromUtf8(std::to_string(line)) + u".ogg"
                              : u"s.ogg";
        }
        platform::SetMessageBoxSink(
            [this](std::u16string_view text, std::u16string_view) { boxes.emplace_back(text); });
    }
    // The sink captures this fixture and must be taken out before the fixture goes. The slots are
    // closed through a new COggVStm on the same system, because the loader that opened them no
    // longer exists.
    void TearDown() override {
        platform::SetMessageBoxSink(nullptr);
        loopback.audio.Release();
        COggVStm slots(&loopback.system);
        for (int track = 0; track < kMusicSlotCount; ++track) slots.Close(track);
    }
    // The lookup hands out views into names, which belongs to the fixture and so outlives the
    // call.
    bool Load() {
        CLoadSnd loader(&loopback.audio, &loopback.system);
        return loader.LoadSounds([this](int line) { return std::u16string_view(names[line]); });
    }

    // Declared before loopback and therefore destroyed after it: the files outlast the audio that
    // reads them.
    audiotest::TempFolder folder;
    audiotest::LoopbackAudio loopback;
    std::u16string names[96];
    std::vector<std::u16string> boxes;
};

TEST_F(SoundLoadingTest, LoadsEffectsTracksLoopPointsAndStartsTheThread) {
    loopback.system.runtime.streamStop = 0;
    ASSERT_TRUE(Load());
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(loopback.audio.effectVoices[31].IsCreated());
    // 20000 frames of 16-bit stereo take 4 bytes each, which makes 80000.
    EXPECT_EQ(loopback.audio.effectBufferDescs[31].audioBytes, 80000u);
    EXPECT_EQ(loopback.system.runtime.loopStart[63], 100u);
    EXPECT_EQ(loopback.system.runtime.loopLength[0], 10000u);
    EXPECT_TRUE(loopback.audio.musicThread.joinable());
    loopback.audio.PlayEffect(31);
    EXPECT_GT(audiotest::Peak(loopback.Render(1000)), 0.1f);
}

TEST_F(SoundLoadingTest, EachMissingPieceFailsTheLoad) {
    struct Case {
        const char* name;
        std::string remove;
        bool boxShown;
    };
    const Case cases[] = {
        {"loop file of track 0", "m0.ogg.sli", true},
        {"music file", "m40.ogg", false},
        {"effect file", "s.ogg", false},
    };
    // The file is put back after each case, so the next one lacks only its own piece. The checks
    // are EXPECT rather than ASSERT so that a failed one still reaches the second rename.
    for (const Case& c : cases) {
        std::filesystem::rename(folder.HostPath(c.remove), folder.HostPath("kept"));
        boxes.clear();
        EXPECT_FALSE(Load()) << c.name;
        EXPECT_EQ(!boxes.empty(), c.boxShown) << c.name;
        EXPECT_FALSE(loopback.audio.musicThread.joinable()) << c.name;
        std::filesystem::rename(folder.HostPath("kept"), folder.HostPath(c.remove));
    }
}

TEST_F(SoundLoadingTest, DamagedTrackLeavesNothingOpen) {
    audiotest::WriteUtf16(folder.HostPath("m5.ogg"), "not a sound\n");
    EXPECT_FALSE(Load());
    COggVStm slots(&loopback.system);
    slots.Close(5);  // nothing of the failed open is closed a second time
    // The buffer starts as 0x55, so zeros in it prove that Read on the closed slot wrote silence
    // over the whole chunk.
    std::vector<uint8_t> chunk(kChunkBytes, 0x55);
    slots.Read(kChunkBytes, 5, chunk.data());
    EXPECT_EQ(std::count(chunk.begin(), chunk.end(), 0), kChunkBytes);
}

}  // namespace
