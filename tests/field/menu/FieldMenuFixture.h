// The field menu driven through the real program on the sample data: a new game on the
// field, the menu key, and taps of single keys.
#pragma once
#include <gtest/gtest.h>

#include <functional>

#include "engine/render/CReSur.h"
#include "field/FieldFrameSteps.h"
#include "state/MapSceneEntity.h"
#include "support/FrameDriver.h"

namespace fieldmenutest {

inline constexpr int kVkLeft = 0x25, kVkUp = 0x26, kVkDown = 0x28, kVkRight = 0x27;
inline constexpr int kVkZ = 'Z', kVkX = 'X', kVkA = 'A', kVkS = 'S';

constexpr int32_t Phase(WindowPhase phase) { return static_cast<int32_t>(phase); }
inline constexpr int32_t kActive = Phase(WindowPhase::Active);

class FieldMenuFixture : public ::testing::Test {
protected:
    void SetUp() override { CReSur::ResetForTest(); }

    bool RunUntil(const std::function<bool()>& done, int limit) {
        return driver.RunUntil(done, limit);
    }
    MapSceneEntity& scene() { return *driver.game().mapScene; }
    PlayState& play() { return scene().playState; }
    MenuState& menu() { return scene().menuState; }
    CharacterRecord& character(int id) { return scene().characters[id]; }

    // A new game on the field, the fade-in done.
    void StartNewGame() {
        ASSERT_TRUE(driver.Start());
        ASSERT_TRUE(
            RunUntil([&] { return play().textureLoadPending == 0 && menu().subPhase == 4; }, 600));
        driver.Press(kVkZ, 3);
        ASSERT_TRUE(RunUntil([&] { return play().currentScene == SceneId::Field; }, 600));
        ASSERT_TRUE(RunUntil([&] { return play().fadeLevel == 0; }, 200));
        ASSERT_TRUE(RunUntil([&] { return field::AtRest(scene().fieldObjects[0]); }, 200));
    }
    // The menu key pressed once; the command window Active.
    void OpenMenu() {
        driver.Press(kVkA, 1);
        ASSERT_TRUE(RunUntil([&] { return menu().menuPhase == kActive; }, 20));
    }
    // A key held for one frame, then two frames without it.
    void Tap(int key) {
        driver.Press(key, 1);
        driver.RunFrames(3);
    }
    // Down to the command, Confirm, and the frames its window takes to open.
    void Choose(int command) {
        for (int i = 0; i < command; ++i) Tap(kVkDown);
        ASSERT_EQ(menu().commandCursor, command);
        Tap(kVkZ);
        driver.RunFrames(8);
    }
    FrameDriver driver;
};

}  // namespace fieldmenutest
