// The two per-frame fades of Game: the music voice's volume and the screen's fade level.
#include <gtest/gtest.h>

#include <vector>

#include "engine/Game.h"
#include "engine/System.h"
#include "engine/audio/CXa2.h"
#include "platform/AudioDevice.h"
#include "state/MapSceneEntity.h"

namespace {

// A Game whose music voice plays on the loopback output, so its volume can be read back.
class MusicFade : public ::testing::Test {
protected:
    MusicFade() {
        platform::SetAudioOutput(platform::AudioOutput::Loopback);
        rt().soundMode = static_cast<int32_t>(SoundMode::Ogg);
        game.audio->AttachSystem(game.system);
        game.audio->CreateEngine();
        game.audio->CreateMusicVoice();
    }
    ~MusicFade() override {
        game.ReleaseMembers();
        platform::SetAudioOutput(platform::AudioOutput::Default);
    }
    RuntimeState& rt() { return game.system->runtime; }

    // Runs frames until the requests are clear; the voice's volume after each frame.
    std::vector<float> Run() {
        std::vector<float> volumes;
        while ((rt().musicFadeOutRequest != 0 || rt().musicFadeInRequest != 0) &&
               volumes.size() < 1000) {
            game.UpdateMusicFade();
            volumes.push_back(game.audio->musicVoice.GetVolume());
        }
        return volumes;
    }

    Game game;
};

TEST_F(MusicFade, FramesAndVolumesFollowTheMusicVolume) {
    struct Case {
        int32_t musicVolume;
        bool fadeIn;
        size_t frames;
        float first;
        float beforeLast;
        float last;
    };
    const Case cases[] = {
        {10000, false, 101, 1.0f, 0.01f, 0.0f},
        {10000, true, 101, 0.0f, 0.99f, 1.0f},
        {750, true, 108, 0.0f, 0.0742f, 0.075f},  // step 7, 107 steps, then the jump
        {0, false, 1, 0.0f, 0.0f, 0.0f},
        {0, true, 1, 0.0f, 0.0f, 0.0f},
    };
    for (const Case& c : cases) {
        rt().musicVolume = c.musicVolume;
        (c.fadeIn ? rt().musicFadeInRequest : rt().musicFadeOutRequest) = 1;
        const std::vector<float> volumes = Run();
        ASSERT_EQ(volumes.size(), c.frames) << c.musicVolume << (c.fadeIn ? " in" : " out");
        EXPECT_FLOAT_EQ(volumes.front(), c.first) << c.musicVolume;
        if (volumes.size() > 1) {
            EXPECT_FLOAT_EQ(volumes[volumes.size() - 2], c.beforeLast) << c.musicVolume;
        }
        EXPECT_FLOAT_EQ(volumes.back(), c.last) << c.musicVolume;
        EXPECT_EQ(rt().musicFadeStep, 0);
    }
}

TEST_F(MusicFade, WithBothRequestsTheFadeInsVolumeStays) {
    rt().musicVolume = 10000;
    rt().musicFadeOutRequest = 1;
    rt().musicFadeInRequest = 1;
    game.UpdateMusicFade();
    EXPECT_FLOAT_EQ(game.audio->musicVoice.GetVolume(), 0.0f);
    EXPECT_EQ(rt().musicFadeStep, 1);
    // Each fade ends on its own, so that the next fade begins with its opening frame.
    rt().musicFadeOutRequest = 0;
    EXPECT_EQ(Run().back(), 1.0f);
    rt().musicFadeOutRequest = 1;
    EXPECT_EQ(Run().size(), 1u);
}

TEST(ScreenFade, OutReachesFullOnTheFiftyFirstFrameAndInClearsOnTheFiftySecond) {
    Game game;
    PlayState& play = *game.mapScene->GetPlayState();
    play.fadeOutRequest = 1;
    int frames = 0;
    while (play.fadeLevel < 255 && frames < 100) {
        game.UpdateScreenFade();
        ++frames;
    }
    EXPECT_EQ(frames, 51);
    game.UpdateScreenFade();
    EXPECT_EQ(play.fadeLevel, 255);  // a fade-out stays requested at full
    EXPECT_NE(play.fadeOutRequest, 0);

    play.fadeOutRequest = 0;
    play.fadeInRequest = 1;
    frames = 0;
    while (play.fadeInRequest != 0 && frames < 100) {
        game.UpdateScreenFade();
        ++frames;
    }
    EXPECT_EQ(frames, 52);
    EXPECT_EQ(play.fadeLevel, 0);

    play.fadeLevel = 100;
    play.fadeOutRequest = 1;
    play.fadeInRequest = 1;
    game.UpdateScreenFade();
    EXPECT_EQ(play.fadeLevel, 100);  // both requests: up 5, down 5
    game.ReleaseMembers();
}

}  // namespace
