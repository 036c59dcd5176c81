// The effects through the real program: in an encounter on map 910 the first member casts a
// fire magic on the first foe and the second uses a healing herb on a member, both chosen in
// the command window. The fire's orbit circles the foe, the herb's the healed member, and no
// quad is drawn off the stage once the particles have come in.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "battle/BattleSceneEntity.h"
#include "battle/ProgramOnMap910.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/CReSur.h"
#include "engine/render/TextureSlot.h"
#include "state/MapSceneEntity.h"
#include "support/CaptureFrame.h"
#include "support/FrameDriver.h"

namespace {

constexpr int kVkDown = 0x28, kVkZ = 'Z';
constexpr int32_t kFire = 43;
constexpr int32_t kFireOnAll = 44;
constexpr int32_t kHerb = 1;

class EffectProgram : public ::testing::Test {
protected:
    void SetUp() override { CReSur::ResetForTest(); }
    PlayState& play() { return g_game->mapScene->playState; }
    BattleSceneEntity& battle() { return *g_game->battleScene; }

    // An encounter on map 910 faded in: a strong party, the first member fastest, herbs in the
    // bag.
    void StartEncounter() {
        StartOnScenario910(driver);
        if (HasFatalFailure()) return;
        for (int i = 0; i < kPartySlots; ++i) {
            CharacterRecord& c = g_game->mapScene->characters[play().partyMembers[i]];
            c.hp = c.maxHp = 200;
            c.mp = c.maxMp = c.en = c.maxEn = 50;
            c.speed = 100 - 10 * i;  // the caster first, then the herb
        }
        DataTables& data = g_game->mapScene->dataTables;
        data.inventory[0].itemId = kHerb;
        data.inventoryQuantity[0] = 3;
        data.inventoryCount = 1;
        FadeInEncounter(driver);
    }

    // Frames run until the battler `who` is at `step`; false when it never got there.
    bool RunTo(int32_t who, int32_t step, int32_t frame = 2) {
        for (int f = 0; f < 2000; ++f) {
            if (battle().currentBattler == who && battle().actionStep == step &&
                battle().stepFrame == frame)
                return true;
            driver.RunFrames(1);
        }
        return false;
    }

    // The quads of points still parked far off the screen are left out: a trail fills in
    // over its length in frames.
    struct Spread {
        int quads = 0, parked = 0;
        float minX = 1e9f, minY = 1e9f, maxX = -1e9f, maxY = -1e9f;  // quad centres
    };
    // Where the last frame's effect quads lie.
    Spread EffectSpread() const {
        const CDx_Gr& gr = *g_game->graphics;
        Spread s;
        for (uint32_t i = 0; i < gr.batchCount; ++i) {
            if (gr.batchSlot[i] != TextureSlot::EffectCells) continue;
            float cx = 0, cy = 0;
            for (const platform::GpuVertex& v : gr.vertices[i]) {
                cx += (v.x / 0.00078125f + 1280) / 8;
                cy += (720 - v.y / 0.00138888f) / 8;
            }
            if (cx < -1000 || cy < -1000) {
                ++s.parked;
                continue;
            }
            ++s.quads;
            s.minX = std::min(s.minX, cx), s.maxX = std::max(s.maxX, cx);
            s.minY = std::min(s.minY, cy), s.maxY = std::max(s.maxY, cy);
        }
        return s;
    }

    // A key pressed `times` times, `wait` frames after each.
    void Press(int key, int times, int wait) {
        for (int t = 0; t < times; ++t) {
            driver.Press(key, key == kVkZ ? 2 : 1);
            driver.RunFrames(wait);
        }
    }
    // The first member's magic `id` chosen on the first foe (or all, by its target class).
    void ChooseMagic(int32_t id) {
        const int32_t leader = play().partyMembers[0];
        DataTables& data = g_game->mapScene->dataTables;
        data.learnedMagic[leader][0].magicId = id;
        data.learnedMagicCount[leader] = 1;
        driver.RunFrames(12);
        Press(kVkDown, 1, 2);  // Magic
        Press(kVkZ, 1, 14);    // the list
        Press(kVkZ, 1, 6);     // the magic
        Press(kVkZ, 1, 24);    // its target; the window opens for the next member
    }
    static bool IsRing(const CDx_Gr& gr, uint32_t i) {
        return std::lround(gr.vertices[i][1].u * 512) == 64 &&
               std::lround(gr.vertices[i][1].v * 512) == 160;
    }

    FrameDriver driver;
};

TEST_F(EffectProgram, FireOnAFoeAndAHerbOnAMemberPlayWhereTheyAreAimed) {
    StartEncounter();
    if (HasFatalFailure()) return;

    // Through the command window: the first member's magic on the first foe, the second's
    // herb on the member the target cursor starts on, the third guards.
    BattleSceneEntity& b = battle();
    b.enemies[0].hp = b.enemies[0].maxHp = 9999;  // the battle goes on after the fire
    ChooseMagic(kFire);
    Press(kVkDown, 3, 2);  // Item
    Press(kVkZ, 1, 14);
    Press(kVkZ, 1, 6);  // the herb
    Press(kVkZ, 1, 24);
    Press(kVkDown, 2, 2);  // Guard
    Press(kVkZ, 1, 14);
    ASSERT_EQ(play().turnInProgress, 1);
    ASSERT_EQ(b.party[0].magicId[0], kFire);
    ASSERT_EQ(b.party[1].itemId[0], kHerb);
    const int healed = b.party[1].allyTarget[0];
    ASSERT_TRUE(healed >= 0 && healed < play().partySize);
    b.party[healed].hp = 40;

    struct Shot {
        int32_t who, step;
        const char* name;
    };
    const Shot shots[] = {{0, 1, "effect_fire_step1"}, {0, 4, "effect_fire_step4"},
                          {0, 8, "effect_fire_step8"}, {1, 1, "effect_herb_step1"},
                          {1, 4, "effect_herb_step4"}, {1, 8, "effect_herb_step8"}};
    for (const Shot& shot : shots) {
        ASSERT_TRUE(RunTo(shot.who, shot.step)) << shot.name;
        const std::vector<uint8_t> frame = CaptureNextFrame(driver, shot.name);
        ASSERT_EQ(frame.size(), 1280u * 720 * 4);
        const Spread s = EffectSpread();
        ASSERT_GT(s.quads, 0) << shot.name;
        // On the stage, and around the target's anchor.
        EXPECT_GE(s.minX, 0) << shot.name;
        EXPECT_LE(s.maxX, 1280) << shot.name;
        EXPECT_GE(s.minY, 0) << shot.name;
        EXPECT_LE(s.maxY, 720) << shot.name;
        int ax = 0, ay = 0;
        if (shot.who == 0) {
            ax = b.enemies[0].screenX + 48 + 48, ay = b.enemies[0].screenY + 96 + 48;
        } else {
            const PartyBattler& m = b.party[healed];
            ax = 3 * m.rowOffsetX + m.screenX + 48 + 48, ay = m.screenY + 96 + 48;
        }
        EXPECT_NEAR((s.minX + s.maxX) / 2, ax, 60) << shot.name;
        EXPECT_NEAR((s.minY + s.maxY) / 2, ay, 60) << shot.name;
    }
    EXPECT_GT(b.party[healed].hp, 40) << "the herb healed";
    EXPECT_TRUE(driver.boxes().empty()) << driver.boxes().front();
}

// Fire on all foes, the first of which reflects: the crossed ring over it, the fire over the
// other foe and, bounced, over the caster.
TEST_F(EffectProgram, TheRingShowsOverAFoeThatReflects) {
    StartEncounter();
    if (HasFatalFailure()) return;
    BattleSceneEntity& b = battle();
    for (EnemyBattler& e : b.enemies) e.hp = e.maxHp = 9999;
    b.enemies[0].reflectFlag = 1;
    ChooseMagic(kFireOnAll);
    for (int m = 1; m < play().partySize; ++m) {
        Press(kVkDown, 2, 2);  // Guard
        Press(kVkZ, 1, 24);
    }
    ASSERT_EQ(play().turnInProgress, 1);
    ASSERT_TRUE(RunTo(0, 4));
    CaptureNextFrame(driver, "effect_reflect_ring");
    const CDx_Gr& gr = *g_game->graphics;
    int rings = 0;
    for (uint32_t i = 0; i < gr.batchCount; ++i) {
        if (gr.batchSlot[i] != TextureSlot::EffectCells || !IsRing(gr, i)) continue;
        ++rings;
        float cx = 0, cy = 0;
        for (const platform::GpuVertex& v : gr.vertices[i]) {
            cx += (v.x / 0.00078125f + 1280) / 8;
            cy += (720 - v.y / 0.00138888f) / 8;
        }
        EXPECT_NEAR(cx, b.enemies[0].screenX + 48 + 48, 2);
        EXPECT_NEAR(cy, b.enemies[0].screenY + 96 + 48, 2);
    }
    EXPECT_EQ(rings, 4);
    EXPECT_EQ(b.allEnemiesReflected, 1) << "the fire bounced";
    EXPECT_GT(EffectSpread().quads, 2 * 4 * 30) << "over the other foe and the caster";
    EXPECT_TRUE(driver.boxes().empty()) << driver.boxes().front();
}

}  // namespace
