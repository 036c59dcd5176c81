// A Game without a window for the field's views: a fixture map, field objects and the
// sprite batch read back as rectangles.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/Game.h"
#include "state/MapSceneEntity.h"
#include "support/FakeClock.h"

// One batch entry as the caller handed it (positions in logical pixels, source in texels).
struct DrawnSprite {
    int x, y, width, height;
    int srcX, srcY;
    int slot;
    uint32_t colour;
};

// The sprites of a renderer's batch, as rectangles on the logical screen.
std::vector<DrawnSprite> DrawnSprites(const CDx_Gr& graphics);

class FieldTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // A fresh map of w x h tiles, every plane empty; the player at rest on (px, py).
    void MakeMap(int width, int height, int px, int py);
    uint16_t& Cell(int plane, int x, int y);
    // Object i standing at rest on tile (x, y) with phase-0 settings.
    FieldObject& PlaceAt(int i, int x, int y, int triggerKind = 0, int movementKind = 0);
    // Every object but the player absent, out of the way and not solid.
    void ClearObjects();
    std::vector<DrawnSprite> Drawn() const;

    MapSceneEntity& scene() { return *game_->mapScene; }
    PlayState& play() { return scene().playState; }
    FieldObject& player() { return scene().fieldObjects[0]; }
    System& system() { return *game_->system; }
    Game& game() { return *game_; }
    FakeClock clock;

private:
    void ReleaseGame();

    Game* game_ = nullptr;
};
