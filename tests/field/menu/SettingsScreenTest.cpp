// The settings screen through the real program: rows and values, what each row changes at
// once, the pad rows, and "Game.ini" at exit.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <vector>

#include "engine/audio/CXa2.h"
#include "engine/input/CXi.h"
#include "field/menu/FieldMenuFixture.h"
#include "platform/AudioDevice.h"
#include "platform/Pad.h"
#include "platform/Window.h"
#include "support/CaptureFrame.h"

namespace {

using namespace fieldmenutest;

constexpr int kSettings = 6;

// The audio on the loopback output, so that the voices' volumes can be read back.
class SettingsScreen : public FieldMenuFixture {
protected:
    void SetUp() override {
        FieldMenuFixture::SetUp();
        platform::SetAudioOutput(platform::AudioOutput::Loopback);
    }
    void TearDown() override {
        if (pad_ >= 0) platform::DetachVirtualPad(pad_);
        platform::SetAudioOutput(platform::AudioOutput::Default);
    }
    System& system() { return *driver.game().system; }

    void OpenSettings() {
        OpenMenu();
        Choose(kSettings);
        ASSERT_EQ(menu().listPhase, kActive);
    }
    void ToRow(int row) {
        while (menu().rowCursor != row) Tap(kVkDown);
    }
    void TapTimes(int key, int n) {
        for (int i = 0; i < n; ++i) Tap(key);
    }
    // A pad for user 0, plugged in after start-up; false where SDL cannot give one.
    bool AttachPad() {
        pad_ = platform::AttachVirtualPad();
        if (pad_ < 0) return false;
        driver.game().input->pads[0].mayBeConnected = 1;
        return true;
    }
    void TapPad(uint16_t buttons) {
        platform::SetVirtualPadButtons(pad_, buttons);
        driver.RunFrames(1);
        platform::SetVirtualPadButtons(pad_, 0);
        driver.RunFrames(2);
    }
    // The window closed as by Esc, the program ended, and the "Game.ini" it wrote.
    std::vector<uint8_t> QuitAndReadSettings() {
        platform::PostMessage({platform::MessageKind::Command, platform::kCommandClose, {}});
        driver.RunFrames(10);
        EXPECT_EQ(driver.program().End(), LoopEnd::Quit);
        EXPECT_EQ(driver.Finish(), 0);
        std::ifstream file(driver.folder() + "Game.ini", std::ios::binary);
        return {std::istreambuf_iterator<char>(file), {}};
    }
    int pad_ = -1;
};

TEST_F(SettingsScreen, RowsWrapValuesApplyAtOnceAndGameIniKeepsThem) {
    StartNewGame();
    OpenSettings();
    Tap(kVkUp);
    EXPECT_EQ(menu().rowCursor, 10) << "the rows wrap";
    Tap(kVkDown);
    EXPECT_EQ(menu().rowCursor, 0);

    RuntimeState& rt = system().runtime;
    ScreenSettings& screen = system().screen;
    CXa2& audio = *driver.game().audio;
    ASSERT_TRUE(audio.Audible());
    ToRow(4);
    Tap(kVkLeft);
    EXPECT_EQ(rt.musicVolume, 0) << "the volume stops at 0";
    TapTimes(kVkRight, 3);
    EXPECT_EQ(rt.musicVolume, 1500);
    EXPECT_FLOAT_EQ(audio.musicVoice.GetVolume(), 0.15f);
    driver.Press(kVkRight, 120);  // repeats well past 20 steps
    driver.RunFrames(122);
    EXPECT_EQ(screen.menuSnapshot[4], 20);
    EXPECT_EQ(rt.musicVolume, 10000) << "the volume stops at 20";
    EXPECT_FLOAT_EQ(audio.musicVoice.GetVolume(), 1.0f);
    Tap(kVkLeft);
    EXPECT_EQ(rt.musicVolume, 9500);
    Tap(kVkDown);
    TapTimes(kVkRight, 2);
    EXPECT_EQ(rt.effectVolume, 1000);
    EXPECT_FLOAT_EQ(audio.effectVoices[0].GetVolume(), 0.1f);

    // Vsync off, then NoWait, which turns vsync on for its own frame only.
    ToRow(1);
    Tap(kVkRight);
    EXPECT_EQ(screen.vsync, 0);
    Tap(kVkDown);
    TapTimes(kVkRight, 3);
    EXPECT_EQ(screen.timingMode, 3);
    EXPECT_EQ(screen.vsync, 0) << "the vsync row's value is applied again";
    Tap(kVkLeft);
    EXPECT_EQ(screen.timingMode, 2);
    Tap(kVkDown);
    Tap(kVkRight);
    EXPECT_EQ(rt.frameSkip, 1);
    // The window design: values wrap 0..9 and every window follows.
    ToRow(10);
    TapTimes(kVkLeft, 2);
    EXPECT_EQ(play().windowDesign, 8);
    TapTimes(kVkRight, 3);
    EXPECT_EQ(play().windowDesign, 1);
    // The screen mode is stored for the next start, as Alt+Enter stores it.
    Tap(kVkDown);
    Tap(kVkLeft);
    EXPECT_EQ(screen.fullScreen, 1);
    CaptureNextFrame(driver, "field_menu_settings");

    Tap(kVkX);
    driver.RunFrames(10);
    EXPECT_EQ(menu().listPhase, 0) << "Cancel closes the list away from the pad rows";
    const std::vector<uint8_t> ini = QuitAndReadSettings();
    ASSERT_EQ(ini.size(), 40u);
    EXPECT_EQ(ini[2], 1) << "full screen";
    EXPECT_EQ(ini[3], 0) << "vsync";
    EXPECT_EQ(ini[18], 2) << "timing mode";
    EXPECT_EQ(ini[20], 1) << "frame skip";
    EXPECT_EQ(ini[34], 19) << "music volume";
    EXPECT_EQ(ini[35], 2) << "effect volume";
}

TEST_F(SettingsScreen, PadRowsKeepTheListOpenOnCancelAndTakeAPressedPadButton) {
    StartNewGame();
    OpenSettings();
    ToRow(6);
    Tap(kVkX);
    driver.RunFrames(10);
    EXPECT_EQ(menu().listPhase, kActive) << "Cancel may be the button being chosen";
    ToRow(8);
    Tap(kVkRight);
    EXPECT_EQ(system().input.padButtonMap[2], 3) << "Left and Right choose a button too";
    Tap(kVkLeft);
    EXPECT_EQ(system().input.padButtonMap[2], 2);

    const bool hadPad = AttachPad();
    if (hadPad) {
        ToRow(7);
        TapPad(platform::kPadY);
        EXPECT_EQ(system().input.padButtonMap[1], 3) << "pad Y is now Cancel";
        EXPECT_EQ(system().screen.menuSnapshot[7], 3);
        TapPad(platform::kPadY);
        EXPECT_EQ(menu().listPhase, kActive);
        ToRow(6);
        TapPad(platform::kPadB | platform::kPadX);
        EXPECT_EQ(system().input.padButtonMap[0], 2) << "of two held, the later of A, B, X, Y";
        platform::DetachVirtualPad(pad_);
        pad_ = -1;
    }
    ToRow(5);
    Tap(kVkX);
    driver.RunFrames(10);
    EXPECT_EQ(menu().listPhase, 0);
    const std::vector<uint8_t> ini = QuitAndReadSettings();
    ASSERT_EQ(ini.size(), 40u);
    const std::vector<uint8_t> pads(ini.begin() + 24, ini.begin() + 28);
    EXPECT_EQ(pads,
              hadPad ? (std::vector<uint8_t>{2, 3, 2, 3}) : (std::vector<uint8_t>{0, 1, 2, 3}));
}

// What follows the cursor's row from frame to frame: the menu sound restarted on every frame
// on the effect-volume row as its sample, and a timing value of 0 taken over only on the
// timing row.
TEST_F(SettingsScreen, TheEffectRowRepeatsTheMenuSoundAndTimingZeroWaitsForItsRow) {
    StartNewGame();
    OpenSettings();
    std::vector<EffectCall> heard;
    driver.game().audio->effectLog = &heard;
    const EffectCall sample{EffectCall::Restart, 0};
    struct Row {
        int row;
        size_t samples;  // over 5 frames
    };
    for (const Row& r : {Row{4, 0}, Row{5, 5}, Row{6, 0}}) {
        ToRow(r.row);
        heard.clear();
        driver.RunFrames(5);
        EXPECT_EQ(heard, std::vector<EffectCall>(r.samples, sample)) << r.row;
    }
    driver.game().audio->effectLog = nullptr;

    ScreenSettings& screen = system().screen;
    screen.timingMode = 1;
    screen.menuSnapshot[2] = 0;
    driver.RunFrames(3);
    EXPECT_EQ(screen.timingMode, 1) << "away from the timing row";
    ToRow(2);
    EXPECT_EQ(screen.timingMode, 0);
}

}  // namespace
