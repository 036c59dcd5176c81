// The items and magic screens driven through the real program on the sample data: a new
// game (members 40, 41 and 42 present, slots 3 and 4 absent), the menu key and the keys
// of the screens.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

#include "engine/render/CReSur.h"
#include "field/FieldFixture.h"
#include "field/FieldFrameSteps.h"
#include "state/MapSceneEntity.h"
#include "support/FrameDriver.h"

class FieldMenuScreen : public ::testing::Test {
protected:
    static constexpr int kVkLeft = 0x25, kVkUp = 0x26, kVkRight = 0x27, kVkDown = 0x28;
    static constexpr int kVkZ = 'Z', kVkX = 'X', kVkA = 'A', kVkS = 'S';
    static constexpr int32_t kActive = static_cast<int32_t>(WindowPhase::Active);

    void SetUp() override { CReSur::ResetForTest(); }

    MapSceneEntity& scene() { return *driver.game().mapScene; }
    PlayState& play() { return scene().playState; }
    MenuState& menu() { return scene().menuState; }
    DataTables& data() { return scene().dataTables; }
    CharacterRecord& character(int id) { return scene().characters[id]; }

    // A new game on the field, the fade-in done and the player at rest.
    void StartNewGame() {
        ASSERT_TRUE(driver.Start());
        ASSERT_TRUE(driver.RunUntil(
            [&] { return play().textureLoadPending == 0 && menu().subPhase == 4; }, 600));
        driver.Press(kVkZ, 3);
        ASSERT_TRUE(driver.RunUntil([&] { return play().currentScene == SceneId::Field; }, 600));
        ASSERT_TRUE(driver.RunUntil([&] { return play().fadeLevel == 0; }, 200));
        ASSERT_TRUE(driver.RunUntil([&] { return field::AtRest(scene().fieldObjects[0]); }, 200));
    }
    // The whole inventory: (item id, quantity) entries.
    void SetInventory(const std::vector<std::pair<int, int>>& entries) {
        for (int i = 0; i < kInventoryCapacity; ++i) {
            data().inventory[i] = InventorySlot{};
            data().inventoryQuantity[i] = 0;
        }
        for (size_t i = 0; i < entries.size(); ++i) {
            data().inventory[i].itemId = entries[i].first;
            data().inventoryQuantity[i] = entries[i].second;
        }
        data().inventoryCount = static_cast<int>(entries.size());
    }
    // The menu key pressed once; the command window Active.
    void OpenMenu() {
        driver.Press(kVkA, 1);
        ASSERT_TRUE(driver.RunUntil([&] { return menu().menuPhase == kActive; }, 20));
    }
    // A key held for one frame, then two frames without it.
    void Tap(int key) {
        driver.Press(key, 1);
        driver.RunFrames(3);
    }
    // Confirm, and the frames the window it opens takes to become Active.
    void Open() {
        Tap(kVkZ);
        driver.RunFrames(8);
    }
    // Cancel, and the frames a window takes to close.
    void Close() {
        Tap(kVkX);
        driver.RunFrames(10);
    }
    // The sprites of the last frame.
    std::vector<DrawnSprite> Drawn() { return DrawnSprites(*driver.game().graphics); }
    std::vector<DrawnSprite> DrawnAt(int x, int y) {
        std::vector<DrawnSprite> found;
        for (const DrawnSprite& s : Drawn()) {
            if (s.x == x && s.y == y) found.push_back(s);
        }
        return found;
    }

    FrameDriver driver;
};
