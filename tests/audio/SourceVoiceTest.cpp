// The voice layer's queue semantics, heard through the loopback mix.
#include <gtest/gtest.h>

#include "audio/AudioTestSupport.h"
#include "platform/AudioDevice.h"

namespace {

using audiotest::LoopbackAudio;

// Frame i of the buffer holds the value first + i on both channels.
std::vector<int16_t> Ramp(int frames, int first) {
    // Two samples for each frame, left and right next to each other.
    std::vector<int16_t> pcm(static_cast<size_t>(frames) * 2);
    for (int i = 0; i < frames; ++i) pcm[2 * i] = pcm[2 * i + 1] = static_cast<int16_t>(first + i);
    return pcm;
}

// Dividing by a power of two is exact for 16-bit values in a float, so the tests can compare
// samples with EXPECT_EQ.
float Sample(int value) { return static_cast<float>(value) / 32768.0f; }

// Each test gets a new voice that is not started yet. The voice is declared after loopback, so it
// is destroyed before the engine it plays through.
class SourceVoiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(loopback.audio.engine.IsOpen());
        ASSERT_TRUE(voice.Create(platform::kStereo16At44100, 2.0f));
    }
    // The size is passed in bytes, two for each sample.
    void Submit(const std::vector<int16_t>& pcm) {
        ASSERT_TRUE(voice.Submit(pcm.data(), pcm.size() * 2));
    }

    LoopbackAudio loopback;
    platform::SourceVoice voice;
};

TEST_F(SourceVoiceTest, PlaysSubmittedCopiesExactlyInOrder) {
    std::vector<int16_t> first = Ramp(1000, 1);
    Submit(first);
    first.assign(first.size(), 0);  // the voice holds its own copy
    Submit(Ramp(1000, 1001));
    EXPECT_EQ(voice.BuffersQueued(), 2);
    voice.Start();
    const std::vector<float> mix = loopback.Render(2100);
    // The second ramp goes on where the first ends, 1000 then 1001, so a frame lost, repeated or
    // swapped at the join would show.
    for (int i = 0; i < 2000; ++i) {
        ASSERT_EQ(mix[2 * i], Sample(1 + i)) << "frame " << i;
        ASSERT_EQ(mix[2 * i + 1], Sample(1 + i)) << "frame " << i;
    }
    EXPECT_EQ(mix[2 * 2050], 0.0f);
    EXPECT_EQ(voice.BuffersQueued(), 0);
}

TEST_F(SourceVoiceTest, CountsTheBufferPlayingUntilItEnds) {
    Submit(Ramp(1000, 1));
    Submit(Ramp(1000, 1));
    voice.Start();
    // Frame 500 lies inside the first buffer, which still counts; after 1100 frames in all it has
    // ended and the second is playing.
    loopback.Render(500);
    EXPECT_EQ(voice.BuffersQueued(), 2);
    loopback.Render(600);
    EXPECT_EQ(voice.BuffersQueued(), 1);
}

TEST_F(SourceVoiceTest, StopKeepsThePositionAndStartGoesOn) {
    Submit(Ramp(1000, 1));
    voice.Start();
    loopback.Render(300);
    voice.Stop();
    EXPECT_EQ(audiotest::Peak(loopback.Render(200)), 0.0f);
    EXPECT_EQ(voice.BuffersQueued(), 1);
    voice.Start();
    // The first 300 frames played the values 1 to 300. The 200 silent frames must not move the
    // position, so the next value is 301.
    const std::vector<float> mix = loopback.Render(10);
    EXPECT_EQ(mix[0], Sample(301));
}

TEST_F(SourceVoiceTest, FlushOfAStoppedVoiceDropsEverything) {
    Submit(Ramp(1000, 1));
    Submit(Ramp(1000, 2001));
    voice.Start();
    loopback.Render(100);
    voice.Stop();
    voice.Flush();
    EXPECT_EQ(voice.BuffersQueued(), 0);
    // The new buffer has values of its own: a rest of the flushed ones would be heard as 101 or
    // 2001 instead of 5001.
    Submit(Ramp(100, 5001));
    voice.Start();
    EXPECT_EQ(loopback.Render(1)[0], Sample(5001));
}

TEST_F(SourceVoiceTest, StartedVoiceThatRanDryPlaysTheNextBufferAtOnce) {
    Submit(Ramp(100, 1));
    voice.Start();
    loopback.Render(200);
    EXPECT_EQ(voice.BuffersQueued(), 0);
    // Start is not called again: running dry empties the queue but leaves the voice started.
    Submit(Ramp(100, 7001));
    EXPECT_EQ(loopback.Render(1)[0], Sample(7001));
}

TEST_F(SourceVoiceTest, UnstartedVoiceKeepsItsQueue) {
    platform::SoundBuffer buffer;
    const std::vector<int16_t> pcm = Ramp(100, 1);
    ASSERT_TRUE(buffer.Upload(platform::kStereo16At44100, pcm.data(), pcm.size() * 2));
    ASSERT_TRUE(voice.Submit(buffer));
    EXPECT_EQ(audiotest::Peak(loopback.Render(300)), 0.0f);
    EXPECT_EQ(voice.BuffersQueued(), 1);
    // The local buffer is still queued and would go before the fixture's voice, so the voice is
    // destroyed first.
    voice.Destroy();
}

TEST_F(SourceVoiceTest, VolumeScalesAndRatioIsBounded) {
    voice.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(voice.GetVolume(), 0.5f);
    // The ratio is held to the 2.0 given to Create, then set back to 1 so that the level below is
    // measured at normal speed.
    voice.SetFrequencyRatio(8.0f);
    EXPECT_FLOAT_EQ(voice.GetFrequencyRatio(), 2.0f);
    voice.SetFrequencyRatio(1.0f);
    Submit(audiotest::Level(1000, 8192));
    voice.Start();
    const std::vector<float> mix = loopback.Render(900);
    // 8192 / 32768 is 0.25, and half the volume makes 0.125. Frame 800 is still inside the
    // 1000-frame buffer.
    EXPECT_NEAR(mix[2 * 800], 0.125f, 1e-6f);
}

}  // namespace
