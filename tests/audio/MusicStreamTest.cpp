// Music streaming: loops, track switches, rewinds, stalls and the thread itself. The
// thread's passes are run by hand between renders of 100 ms of loopback mix, so the
// tests run faster than real time and see every sample.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "audio/AudioTestSupport.h"
#include "engine/audio/COggVStm.h"
#include "engine/audio/CWaveStm.h"
#include "engine/audio/OggSlot.h"
#include "platform/Files.h"

namespace {

constexpr int kPassFrames = 4410;  // 100 ms

class MusicStreamTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(loopback.audio.CreateMusicVoice());
        loopback.audio.ResetMusicFeed();
    }
    void TearDown() override {
        COggVStm slots(&loopback.system);
        for (int track = 0; track < kMusicSlotCount; ++track) slots.Close(track);
    }
    // Writes and opens a track; returns its decoded samples (interleaved stereo).
    std::vector<int16_t> AddTrack(int track, int frames, uint32_t loopStart, uint32_t loopLength,
                                  float amplitude = 0.3f) {
        const std::string name = "track" + std::to_string(track) + ".ogg";
        audiotest::WriteOgg(folder.HostPath(name), audiotest::Chirp(frames, amplitude));
        EXPECT_TRUE(COggVStm(&loopback.system).Open(folder.Path(name), track));
        loopback.system.runtime.loopStart[track] = loopStart;
        loopback.system.runtime.loopLength[track] = loopLength;
        RewindMusicTrack(track);
        return audiotest::DecodeOgg(folder.HostPath(name));
    }
    // `passes` passes of the music thread, each followed by 100 ms of mix (left channel).
    std::vector<float> Play(int passes) {
        std::vector<float> left;
        left.reserve(static_cast<size_t>(passes) * kPassFrames);
        for (int p = 0; p < passes; ++p) {
            loopback.audio.StreamPass();
            const std::vector<float> mix = loopback.Render(kPassFrames);
            for (int i = 0; i < kPassFrames; ++i) left.push_back(mix[2 * i]);
        }
        return left;
    }
    // How many frames of `mix` from `at` on equal the reference from frame `from` on.
    static size_t Agreeing(const std::vector<float>& mix, size_t at,
                           const std::vector<int16_t>& reference, size_t from) {
        size_t n = 0;
        while (at + n < mix.size() && 2 * (from + n) < reference.size() &&
               mix[at + n] == reference[2 * (from + n)] / 32768.0f) {
            ++n;
        }
        return n;
    }
    // The frame track `track`'s decoder stands at (no loop passed yet).
    static size_t DecoderFrame(int track) {
        return static_cast<size_t>(OggSlotAt(track).positionSinceLoop / 4);
    }

    audiotest::TempFolder folder;
    audiotest::LoopbackAudio loopback;
};

TEST_F(MusicStreamTest, LoopsFromTheLoopStartWithoutASeam) {
    const std::vector<int16_t> reference = AddTrack(1, 520000, 100000, 400000);
    loopback.system.runtime.currentMusic = 1;
    const std::vector<float> mix = Play(950000 / kPassFrames);
    // First pass: frame 0 to the loop end (plus the rest of the read that passed it).
    const size_t first = Agreeing(mix, 0, reference, 0);
    ASSERT_GE(first, 500000u);
    ASSERT_LT(first, 504096u);
    // Then from the loop start for the loop length, straight on from the last sample.
    const size_t second = Agreeing(mix, first, reference, 100000);
    ASSERT_GE(second, 400000u);
    ASSERT_LT(second, 404096u);
    EXPECT_GT(Agreeing(mix, first + second, reference, 100000), 10000u);
}

TEST_F(MusicStreamTest, SwitchingDropsTheOldQueueAndSwitchingBackResumes) {
    const std::vector<int16_t> field = AddTrack(1, 200000, 0, 200000);
    const std::vector<int16_t> battle = AddTrack(2, 100000, 0, 100000, 0.2f);
    RuntimeState& rt = loopback.system.runtime;
    rt.currentMusic = 1;
    std::vector<float> mix = Play(10);
    const size_t fieldPlayed = mix.size();
    EXPECT_EQ(Agreeing(mix, 0, field, 0), mix.size());

    rt.currentMusic = 2;
    const size_t fieldStoppedAt = DecoderFrame(1);
    mix = Play(5);
    // The field track plays on for at most one queued chunk, then the battle track
    // starts from its beginning.
    size_t switched = Agreeing(mix, 0, field, fieldPlayed);
    EXPECT_LE(switched, 8192u);
    EXPECT_EQ(Agreeing(mix, switched, battle, 0), mix.size() - switched);
    const size_t battlePlayed = mix.size() - switched;

    rt.currentMusic = 1;
    mix = Play(5);
    // The field track goes on where its decoder stood; its dropped queue is skipped.
    switched = Agreeing(mix, 0, battle, battlePlayed);
    EXPECT_LE(switched, 8192u);
    EXPECT_GT(fieldStoppedAt, fieldPlayed);
    EXPECT_EQ(Agreeing(mix, switched, field, fieldStoppedAt), mix.size() - switched);
}

TEST_F(MusicStreamTest, RewindStartsTheTrackAgainFromFrameZero) {
    const std::vector<int16_t> track = AddTrack(1, 200000, 50000, 100000);
    AddTrack(2, 100000, 0, 100000);
    RuntimeState& rt = loopback.system.runtime;
    rt.currentMusic = 1;
    Play(40);  // past the loop end once: the track now loops
    ASSERT_NE(OggSlotAt(1).loopOffset, 0);
    rt.currentMusic = 2;
    Play(2);
    RewindMusicTrack(1);
    rt.currentMusic = 1;
    const std::vector<float> mix = Play(5);
    EXPECT_EQ(Agreeing(mix, 0, track, 0), mix.size());
}

TEST_F(MusicStreamTest, NoMusicOrInactiveWindowLetsTheQueuePlayOut) {
    struct Case {
        const char* name;
        int track;
        int active;
    };
    const Case cases[] = {{"no music", 0, 1}, {"window inactive", 1, 0}};
    const std::vector<int16_t> reference = AddTrack(1, 300000, 0, 300000);
    RuntimeState& rt = loopback.system.runtime;
    for (const Case& c : cases) {
        rt.currentMusic = 1;
        rt.windowActive = 1;
        Play(3);
        rt.currentMusic = c.track;
        rt.windowActive = c.active;
        const size_t fed = DecoderFrame(1);
        std::vector<float> mix = Play(6);
        EXPECT_EQ(audiotest::Peak(std::vector<float>(mix.end() - kPassFrames, mix.end())), 0.0f)
            << c.name;
        EXPECT_EQ(loopback.audio.musicVoice.BuffersQueued(), 0) << c.name;
        EXPECT_EQ(DecoderFrame(1), fed) << c.name;  // nothing more was decoded
        rt.currentMusic = 1;
        rt.windowActive = 1;
        mix = Play(2);
        EXPECT_EQ(Agreeing(mix, 0, reference, fed), mix.size()) << c.name;
    }
}

TEST_F(MusicStreamTest, StalledVoiceIsFedAndStartedAgain) {
    const std::vector<int16_t> reference = AddTrack(1, 300000, 0, 300000);
    loopback.system.runtime.currentMusic = 1;
    Play(3);
    loopback.Render(3 * 8192);  // the thread was held up: the queue ran dry
    ASSERT_EQ(loopback.audio.musicVoice.BuffersQueued(), 0);
    const size_t fed = DecoderFrame(1);
    const std::vector<float> mix = Play(3);
    EXPECT_EQ(Agreeing(mix, 0, reference, fed), mix.size());
}

TEST_F(MusicStreamTest, ChunkPastTheTrackEndIsSilence) {
    AddTrack(1, 20000, 0, 1000000);
    std::vector<uint8_t> chunk(kChunkBytes, 0x55);
    COggVStm stream(&loopback.system);
    stream.Read(kChunkBytes, 1, chunk.data());
    stream.Read(kChunkBytes, 1, chunk.data());
    stream.Read(kChunkBytes, 1, chunk.data());  // 20,000 - 16,384 frames left
    const size_t tail = (20000 - 2 * 8192) * 4;
    EXPECT_NE(std::count(chunk.begin(), chunk.begin() + tail, 0x55), static_cast<long>(tail));
    EXPECT_EQ(std::count(chunk.begin() + tail, chunk.end(), 0),
              static_cast<long>(kChunkBytes - tail));
    chunk.assign(kChunkBytes, 0x55);
    stream.Read(kChunkBytes, 1, chunk.data());
    EXPECT_EQ(std::count(chunk.begin(), chunk.end(), 0), kChunkBytes);
}

// A file whose decoder cannot be set up (found by the Ogg fuzz target): reading it again, or
// rewinding it, would run the library on the state its failed set-up left behind.
TEST_F(MusicStreamTest, DecoderThatFailedIsNotUsedAgain) {
    const std::u16string path = platform::GamePathFromHost(
        TAVIN_SOURCE_DIR "/tests/fuzz/regressions/ogg/failed-setup-read-again.ogg");
    COggVStm stream(&loopback.system);
    ASSERT_TRUE(stream.Open(path, 3));
    loopback.system.runtime.loopStart[3] = 0;
    loopback.system.runtime.loopLength[3] = 1000;
    std::vector<uint8_t> chunk(kChunkBytes, 0x55);
    for (int i = 0; i < 3; ++i) {
        stream.Read(kChunkBytes, 3, chunk.data());
        RewindMusicTrack(3);
    }
    EXPECT_EQ(std::count(chunk.begin(), chunk.end(), 0), kChunkBytes);
}

TEST_F(MusicStreamTest, ThreadFeedsWhileRewindsRunAndStopsAtRelease) {
    AddTrack(1, 200000, 0, 200000);
    RuntimeState& rt = loopback.system.runtime;
    rt.currentMusic = 1;
    rt.streamStop = 0;
    ASSERT_TRUE(loopback.audio.StartMusicThread());
    // Waits (up to 2 s) for the thread to have queued audio.
    auto waitForQueue = [&] {
        for (int i = 0; i < 400 && loopback.audio.musicVoice.BuffersQueued() == 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    };
    waitForQueue();
    for (int i = 0; i < 30; ++i) {
        RewindMusicTrack(1);  // on one decoder with the thread's reads, never at once
        loopback.Render(200);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    waitForQueue();
    EXPECT_GT(audiotest::Peak(loopback.Render(2000)), 0.1f);
    loopback.audio.Release();
    EXPECT_FALSE(loopback.audio.musicThread.joinable());
    EXPECT_EQ(rt.streamStop, 1);
}

TEST_F(MusicStreamTest, WaveTrackLoopsWithinItsData) {
    audiotest::WriteWav(folder.HostPath("track.wav"), audiotest::Chirp(5000));
    const std::vector<int16_t> pcm = audiotest::Chirp(5000);
    loopback.system.runtime.loopStart[4] = 1000;
    loopback.system.runtime.loopLength[4] = 3000;
    CWaveStm stream(&loopback.system);
    ASSERT_TRUE(stream.Open(folder.Path("track.wav"), 4));
    std::vector<uint8_t> chunk(kChunkBytes);
    stream.Read(kChunkBytes, 4, chunk.data());
    auto frame = [&](size_t i) {
        return static_cast<int16_t>(chunk[4 * i] | chunk[4 * i + 1] << 8);
    };
    EXPECT_EQ(frame(3999), pcm[2 * 3999]);
    EXPECT_EQ(frame(4000), pcm[2 * 1000]);
    EXPECT_EQ(frame(7000), pcm[2 * 1000]);
    EXPECT_EQ(frame(8191), pcm[2 * (1000 + (8191 - 4000) % 3000)]);
    stream.Close(4);
}

}  // namespace
