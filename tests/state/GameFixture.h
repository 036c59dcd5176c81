// A Game whose data root is a fresh temporary folder.
#pragma once
#include <gtest/gtest.h>

#include "engine/Game.h"
#include "engine/System.h"
#include "platform/Text.h"
#include "state/MapSceneEntity.h"
#include "support/TempFolder.h"

// In a namespace of its own: the field tests have a GameFixture of another shape, and two
// classes of one name in one test program share their inline constructor and destructor.
namespace state_tests {

class GameFixture : public ::testing::Test {
protected:
    GameFixture() {
        g_game = &game;
        game.system->runtime.audioUnavailable = 1;
        platform::CopyText(game.system->runtime.dataRoot, kPathCapacity, folder.gamePath());
        platform::CopyText(game.system->runtime.programFolder, kPathCapacity, folder.gamePath());
    }
    ~GameFixture() override {
        game.ReleaseMembers();
        g_game = nullptr;
    }

    MapSceneEntity& Scene() { return *game.mapScene; }

    TempFolder folder;
    Game game;
};

}  // namespace state_tests

using state_tests::GameFixture;
