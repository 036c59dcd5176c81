// The sample game through the real program on the built data: a new game with the whole
// party, and the player put on any map, for the tests that look at what a player sees.
#pragma once
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "data/BuiltData.h"
#include "engine/render/CReSur.h"
#include "field/FieldFrameSteps.h"
#include "field/MapLoad.h"
#include "state/MapSceneEntity.h"
#include "support/CaptureFrame.h"
#include "support/FrameDriver.h"

class SampleScreens : public ::testing::Test {
protected:
    static constexpr int kVkDown = 0x28, kVkZ = 'Z', kVkA = 'A';
    static constexpr int kTile = 48;

    void SetUp() override { CReSur::ResetForTest(); }
    MapSceneEntity& scene() { return *driver.game().mapScene; }
    PlayState& play() { return scene().playState; }
    MenuState& menu() { return scene().menuState; }

    // A new game on the field with the whole party (the meeting of 911 done).
    void StartWithFullParty() {
        ASSERT_TRUE(driver.Start());
        ASSERT_TRUE(driver.RunUntil([&] { return play().textureLoadPending == 0 && menu().subPhase == 4; }, 600));
        driver.Press(kVkZ, 3);
        ASSERT_TRUE(driver.RunUntil([&] { return play().currentScene == SceneId::Field; }, 600));
        ASSERT_TRUE(driver.RunUntil([&] { return play().fadeLevel == 0; }, 200));
        ASSERT_TRUE(driver.RunUntil([&] { return field::AtRest(scene().fieldObjects[0]); }, 200));
        play().absentFlags[43] = play().absentFlags[44] = 0;
        play().eventFlags[22] = 1;
    }
    // The player put on tile (x, y) of map `map`, as a warp does, its pictures loaded.
    void EnterMap(int map, int x, int y) {
        FieldObject& p = scene().fieldObjects[0];
        p.worldX = kTile * x;
        p.worldY = kTile * y;
        play().mapId = map;
        ASSERT_TRUE(LoadScenario(map));
        ASSERT_TRUE(driver.RunUntil([&] { return play().textureLoadPending == 0; }, 600));
        play().fadeOutRequest = 0;
        play().fadeLevel = 0;
        driver.RunFrames(4);
    }
    // A battle of formation `formation` on the current map, faded in, its command window open.
    void EnterBattle(int formation) {
        play().randomEncounterBattle = 0;
        play().formationId = formation;
        play().battleSetUpDone = 0;
        play().fadeLevel = 255;
        play().fadeInRequest = 1;
        play().fadeOutRequest = 0;  // an exit under the player may have asked for a warp
        play().currentScene = SceneId::Battle;
        ASSERT_TRUE(driver.RunUntil([&] { return play().battleSetUpDone == 1 && play().fadeLevel == 0; }, 400));
        driver.RunFrames(12);  // the command window opens
    }
    // Pixels of a box that stand out from its first pixel: something drawn there.
    static int Marks(const std::vector<uint8_t>& frame, int x0, int x1, int y0, int y1) {
        auto brightness = [&](int x, int y) {
            const uint8_t* p = &frame[(static_cast<size_t>(y) * 1280 + x) * 4];
            return p[0] + p[1] + p[2];
        };
        int marks = 0;
        const int base = brightness(x0, y0);
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) marks += std::abs(brightness(x, y) - base) > 90;
        return marks;
    }

    FrameDriver driver;
};
