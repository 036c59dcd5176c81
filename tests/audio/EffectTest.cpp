// Sound effects: loading, restart on play, the per-frame re-arm, volumes, no device.
#include <gtest/gtest.h>

#include <algorithm>

#include "audio/AudioTestSupport.h"
#include "engine/audio/CLoadSnd.h"
#include "platform/AudioDevice.h"
#include "platform/Files.h"

namespace {

using audiotest::LoopbackAudio;
using audiotest::Peak;

constexpr int kRate = 44100;

class EffectTest : public ::testing::Test {
protected:
    // Writes an Ogg effect of `frames` frames and loads it as effect n.
    bool Load(int n, int frames) {
        // The reference is decoded from the written file because Vorbis is lossy: the chirp itself
        // would not equal the mix.
        const std::string name = "effect" + std::to_string(n) + ".ogg";
        audiotest::WriteOgg(folder.HostPath(name), audiotest::Chirp(frames));
        reference = audiotest::DecodeOgg(folder.HostPath(name));
        return loopback.audio.LoadOggEffect(folder.Path(name), n);
    }
    // True when `mix` holds the reference decode from frame `from` on.
    bool Matches(const std::vector<float>& mix, int from) const {
        // Compares interleaved samples exactly, so even a small gain or an offset of one frame
        // fails. Frame `from` starts at sample 2 * from; the caller keeps the whole mix within the
        // reference, as the index is not checked.
        for (size_t i = 0; i < mix.size(); ++i) {
            if (mix[i] != reference[2 * from + i] / 32768.0f) return false;
        }
        return true;
    }

    // Declared before the engine, so it is destroyed after it: the engine is released before its
    // files are deleted.
    audiotest::TempFolder folder;
    LoopbackAudio loopback;
    std::vector<int16_t> reference;
};

TEST_F(EffectTest, PlayingAgainRestartsFromTheBeginning) {
    ASSERT_TRUE(Load(0, kRate / 2));
    CXa2& audio = loopback.audio;
    audio.PlayEffect(0);
    EXPECT_TRUE(Matches(loopback.Render(5000), 0));
    // The voice is still playing here, so this must neither rewind it nor disturb it; the next
    // render has to go on at frame 5000.
    audio.RearmEffectVoices();
    EXPECT_TRUE(Matches(loopback.Render(100), 5000));
    audio.PlayEffect(0);
    EXPECT_TRUE(Matches(loopback.Render(100), 0));
    // The next frame's re-arm leaves a playing voice alone.
    audio.RearmEffectVoices();
    EXPECT_TRUE(Matches(loopback.Render(100), 100));
}

TEST_F(EffectTest, ReArmQueuesAFinishedEffectWithoutStartingIt) {
    ASSERT_TRUE(Load(3, 2000));
    CXa2& audio = loopback.audio;
    audio.RearmEffectVoices();
    EXPECT_EQ(Peak(loopback.Render(3000)), 0.0f);  // loaded, queued, never started
    audio.PlayEffect(3);
    // 3000 frames outlast the 2000-frame effect, so its buffer is used up and the queue is empty.
    loopback.Render(3000);
    EXPECT_EQ(audio.effectVoices[3].BuffersQueued(), 0);
    audio.RearmEffectVoices();
    EXPECT_EQ(audio.effectVoices[3].BuffersQueued(), 1);
    EXPECT_EQ(Peak(loopback.Render(3000)), 0.0f);
    audio.PlayEffect(3);
    EXPECT_TRUE(Matches(loopback.Render(100), 0));
}

// The five-second case is cut to three seconds. Two seconds stay whole but still expect no end
// flag; only the half second does. The play length is in frames, 4 bytes each: two seconds are
// 352800 bytes and 88200 frames.
TEST_F(EffectTest, KeepsAtMostThreeSecondsAndMarksShortOnesAsStreamEnd) {
    struct Case {
        int frames;
        uint32_t bytes;
        uint32_t flags;
    };
    const Case cases[] = {
        {5 * kRate, kEffectMaxBytes, 0},
        {2 * kRate, 2 * kStereoBytesPerSecond, 0},
        {kRate / 2, kStereoBytesPerSecond / 2, kEndOfStream},
    };
    int n = 0;
    for (const Case& c : cases) {
        // Each case gets its own slot, which leaves the cut effect in slot 0 for the playback
        // below.
        ASSERT_TRUE(Load(n, c.frames));
        const AudioBufferDesc& desc = loopback.audio.effectBufferDescs[n];
        EXPECT_EQ(desc.audioBytes, c.bytes) << c.frames;
        EXPECT_EQ(desc.playLength, c.bytes / 4) << c.frames;
        EXPECT_EQ(desc.flags, c.flags) << c.frames;
        ++n;
    }
    // The kept three seconds play whole.
    loopback.audio.PlayEffect(0);
    const std::vector<float> mix = loopback.Render(3 * kRate + 100);
    // Samples are interleaved, so 2 * frame picks the left channel: 10 frames before the cut there
    // is sound, 50 after it silence.
    EXPECT_NE(mix[2 * (3 * kRate - 10)], 0.0f);
    EXPECT_EQ(mix[2 * (3 * kRate + 50)], 0.0f);
}

TEST_F(EffectTest, VolumeZeroIsSilentButPlays) {
    ASSERT_TRUE(Load(0, 4000));
    CXa2& audio = loopback.audio;
    loopback.system.runtime.effectVolume = 0;
    // Called after each change of the runtime value to bring the new volume to the voices.
    audio.SetEffectVolume();
    audio.PlayEffect(0);
    EXPECT_EQ(Peak(loopback.Render(2000)), 0.0f);
    EXPECT_EQ(audio.effectVoices[0].BuffersQueued(), 1);
    // Together with the first render this makes 4500 frames, past the effect's 4000.
    loopback.Render(2500);
    EXPECT_EQ(audio.effectVoices[0].BuffersQueued(), 0);  // it played to its end
    loopback.system.runtime.effectVolume = 10000;
    audio.SetEffectVolume();
    audio.PlayEffect(0);
    EXPECT_GT(Peak(loopback.Render(2000)), 0.1f);
}

TEST_F(EffectTest, StopAndRestartOfTheSample) {
    ASSERT_TRUE(Load(0, 8000));
    CXa2& audio = loopback.audio;
    audio.PlayEffect(0);
    loopback.Render(1000);
    audio.StopEffect(0);
    // The silent 500 frames must not move the position: the restart below goes on at frame 1000,
    // not 1500.
    EXPECT_EQ(Peak(loopback.Render(500)), 0.0f);
    audio.RestartEffect0();  // goes on where its buffer stood
    EXPECT_TRUE(Matches(loopback.Render(100), 1000));
}

// A slot loaded again keeps its buffer when the size allows: nothing of the longer effect
// before stays in it, and a Wave sound of its own size takes its place.
TEST_F(EffectTest, LoadingASlotAgainReplacesItsEffectWhole) {
    CXa2& audio = loopback.audio;
    ASSERT_TRUE(Load(2, 2 * kRate));
    ASSERT_TRUE(Load(2, 4000));
    // 4000 frames x 4 bytes; the rest of the buffer must be zero, not the tail of the two-second
    // effect.
    EXPECT_EQ(audio.effectBufferDescs[2].audioBytes, 16000u);
    const uint8_t* buffer = audio.effectBuffers[2];
    EXPECT_TRUE(
        std::all_of(buffer + 16000, buffer + kEffectMaxBytes, [](uint8_t b) { return b == 0; }));
    audio.PlayEffect(2);
    // 100 frames more than the effect has, so the mix splits into 8000 matching samples and a
    // silent remainder.
    const std::vector<float> mix = loopback.Render(4100);
    EXPECT_TRUE(Matches({mix.begin(), mix.begin() + 2 * 4000}, 0));
    EXPECT_EQ(Peak({mix.begin() + 2 * 4000, mix.end()}), 0.0f);

    const std::vector<int16_t> chirp = audiotest::Chirp(1000);
    audiotest::WriteWav(folder.HostPath("short.wav"), chirp);
    ASSERT_TRUE(audio.LoadWaveEffect(folder.Path("short.wav"), 2));
    EXPECT_EQ(audio.effectBufferDescs[2].audioBytes, 4000u);
    // This effect needs 12000 bytes where the Wave sound had 4000, so the load has to cope with a
    // slot whose last sound was smaller.
    ASSERT_TRUE(Load(2, 3000));
    EXPECT_EQ(audio.effectBufferDescs[2].audioBytes, 12000u);
    audio.PlayEffect(2);
    EXPECT_TRUE(Matches(loopback.Render(3000), 0));
}

TEST_F(EffectTest, MissingOrDamagedEffectFilesFailTheLoad) {
    CXa2& audio = loopback.audio;
    EXPECT_FALSE(audio.LoadOggEffect(folder.Path("missing.ogg"), 0));
    audiotest::WriteUtf16(folder.HostPath("text.ogg"), "not a sound\n");
    EXPECT_FALSE(audio.LoadOggEffect(folder.Path("text.ogg"), 1));
    EXPECT_FALSE(audio.LoadOggEffect(folder.Path("text.ogg"), 32));
    // Nothing loaded: playing does nothing.
    audio.PlayEffect(0);
    // Slots 0 and 1 are the ones whose loads failed above.
    audio.PlayEffect(1);
    EXPECT_EQ(Peak(loopback.Render(1000)), 0.0f);
}

// A damaged file whose pages claim an enormous length (found by the Ogg fuzz target): the
// claim is cut to the buffer before it becomes a byte count.
TEST_F(EffectTest, ClaimedLengthOfADamagedFileStaysWithinTheBuffer) {
    const std::u16string path = platform::GamePathFromHost(
        TAVIN_SOURCE_DIR "/tests/fuzz/regressions/ogg/effect-length-overflow.ogg");
    // The result is left unchecked on purpose of the bound alone: whether the load succeeds or
    // not, the byte count must fit.
    loopback.audio.LoadOggEffect(path, 3);
    EXPECT_LE(loopback.audio.effectBufferDescs[3].audioBytes, kEffectMaxBytes);
}

TEST_F(EffectTest, WaveEffectKeepsOneSecondInItsOwnFormat) {
    const std::vector<int16_t> chirp = audiotest::Chirp(2 * kRate);
    audiotest::WriteWav(folder.HostPath("long.wav"), chirp);
    CLoadSnd loader(&loopback.audio, &loopback.system);
    ASSERT_TRUE(loader.LoadSoundEffect(folder.Path("long.wav"), 1, 5));
    // Two seconds were written, so half of the data is dropped.
    EXPECT_EQ(loopback.audio.effectBufferDescs[5].audioBytes, kStereoBytesPerSecond);
    EXPECT_TRUE(loader.LoadSoundEffect(folder.Path("long.wav"), 7, 6));  // kind 7: nothing
    loopback.audio.PlayEffect(5);
    const std::vector<float> mix = loopback.Render(100);
    // WAV data is uncompressed, so the mix can be compared with the chirp itself, without a
    // decoded reference.
    EXPECT_EQ(mix[2 * 50], chirp[2 * 50] / 32768.0f);
}

// Creating the engine still reports success; the missing device shows in audioUnavailable and
// Audible. The calls after that have no voices to act on and only have to return.
TEST(AudioWithoutDevice, StartsSilentlyAndEveryCallDoesNothing) {
    platform::SetAudioOutput(platform::AudioOutput::None);
    System system;
    system.runtime.soundMode = static_cast<int32_t>(SoundMode::Ogg);
    CXa2 audio;
    audio.AttachSystem(&system);
    EXPECT_TRUE(audio.CreateEngine());
    EXPECT_EQ(system.runtime.audioUnavailable, 1);
    EXPECT_FALSE(audio.Audible());
    CLoadSnd loader(&audio, &system);
    // Every name leads to a file that does not exist, yet the load has to report success.
    EXPECT_TRUE(loader.LoadSounds([](int) { return std::u16string_view(u"none.ogg"); }));
    audio.PlayEffect(0);
    audio.StopEffect(31);
    audio.RestartEffect0();
    audio.RearmEffectVoices();
    audio.SetMusicVolume();
    audio.SetMusicVolume(0.5f);
    audio.SetEffectVolume();
    const int volume = 5000;
    audio.SetMusicVoiceVolume(&volume);
    audio.StreamPass();
    EXPECT_TRUE(audio.Release());
    // The output choice is process-wide, so it is put back for the tests that follow.
    platform::SetAudioOutput(platform::AudioOutput::Default);
}

}  // namespace
