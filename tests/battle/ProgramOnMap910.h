// The real program started headless with its pictures loaded, then a new game's state on
// map 910 with the map's formations and monster sheets, and the fade-in of an encounter: where
// the battle program tests begin.
#pragma once
#include <gtest/gtest.h>

#include "field/MapLoad.h"
#include "state/MapSceneEntity.h"
#include "support/FrameDriver.h"

inline void StartOnScenario910(FrameDriver& driver) {
    ASSERT_TRUE(driver.Start());
    PlayState& play = g_game->mapScene->playState;
    for (int f = 0; f < 200 && play.textureLoadPending != 0; ++f) driver.RunFrames(1);
    ASSERT_EQ(play.textureLoadPending, 0);
    g_game->mapScene->ResetForNewGame();
    play.mapId = 910;
    ASSERT_TRUE(LoadScenario(910));
    for (int f = 0; f < 200 && play.textureLoadPending != 0; ++f) driver.RunFrames(1);
}

// The field's hand-over of a random encounter, faded in over the first backdrop.
inline void FadeInEncounter(FrameDriver& driver) {
    PlayState& play = g_game->mapScene->playState;
    play.randomEncounterBattle = 1;
    play.battleBackdrop = 0;
    play.fadeLevel = 255;
    play.fadeInRequest = 1;
    play.currentScene = SceneId::Battle;
    driver.RunFrames(56);
    ASSERT_EQ(play.fadeLevel, 0);
}
