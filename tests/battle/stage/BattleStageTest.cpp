/*
 * Checks the stage pass, which both updates the fighters and draws them. One Run stands for one
 * frame: it clamps vitals, moves fades and swings on, marks fighters as fallen, dead or escaped,
 * and adds sprites to a list. Tests set the battle state by hand, call Run as often as frames are
 * needed, then read that state or pick sprites out by texture slot and source cell. Those that
 * compare several draws clear the list in between, so that sprites of an earlier frame are not
 * mistaken for new ones.
 */
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "battle/stage/BattleStageKinds.h"
#include "battle/stage/CObjectVuDXBtl30.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/TextureSlot.h"

namespace {

class BattleStage : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // Fighters begin with full HP, since 0 HP would make them fall or fade in tests about
        // something else. A colour of -1 is 0xFFFFFFFF, opaque white.
        for (PartyBattler& m : battle().party) m.maxHp = m.hp = 16, m.colour = -1;
        for (EnemyBattler& e : battle().enemies) e.maxHp = e.hp = 20, e.colour = -1;
    }
    void Run() {
        CObjectVuDXBtl30 stage;
        stage.DrawFightersAndEffects();
    }
    std::vector<DrawnSprite> DrawnFrom(int slot) {
        std::vector<DrawnSprite> out;
        for (const DrawnSprite& d : Drawn())
            if (d.slot == slot) out.push_back(d);
        return out;
    }
};

TEST_F(BattleStage, VitalsAreClampedAndLowHpIsAQuarter) {
    struct Case {
        int32_t hp, maxHp, lowHp, clamped;
    };
    // Exactly a quarter counts as low: 4 of 16 does, 4 of 15 is just above 3.75 and does not, 3 of
    // 15 does. HP outside the range is brought back to 0 or the maximum, so -5 becomes 0 and is
    // low.
    const Case cases[] = {
        {4, 16, 1, 4}, {4, 15, 0, 4}, {3, 15, 1, 3}, {40, 16, 0, 16}, {-5, 16, 1, 0}};
    for (const Case& c : cases) {
        PartyBattler& m = battle().party[2];
        m.hp = c.hp, m.maxHp = c.maxHp, m.mp = -3, m.maxMp = 5, m.en = 9, m.maxEn = 2;
        Run();
        EXPECT_EQ(m.lowHp, c.lowHp) << c.hp << "/" << c.maxHp;
        EXPECT_EQ(m.hp, c.clamped);
        EXPECT_EQ(m.mp, 0);
        EXPECT_EQ(m.en, 2);
    }
    battle().enemies[1].hp = 99;
    battle().enemies[1].mp = -1;
    Run();
    EXPECT_EQ(battle().enemies[1].hp, 20);
    EXPECT_EQ(battle().enemies[1].mp, 0);
}

TEST_F(BattleStage, MembersFallAndStandOnlyAtStepEleven) {
    PartyBattler& m = battle().party[0];
    m.hp = 0;
    m.status[int(BattleStatus::Poison)] = m.status[int(BattleStatus::Down)] = 1;
    // At step 10 the member has 0 HP but still stands; the fall waits for step 11, where it also
    // clears the poison and keeps Down.
    battle().actionStep = 10;
    Run();
    EXPECT_EQ(m.knockedOut, 0);
    battle().actionStep = 11;
    Run();
    EXPECT_EQ(m.knockedOut, 1);
    EXPECT_EQ(m.status[int(BattleStatus::Poison)], 0);
    EXPECT_EQ(m.status[int(BattleStatus::Down)], 1);
    m.hp = 5;
    m.absent = 1;
    Run();
    EXPECT_EQ(m.knockedOut, 1) << "absent members do not stand";
    m.absent = 0;
    Run();
    EXPECT_EQ(m.knockedOut, 0);
}

TEST_F(BattleStage, DefeatedAndFleeingEnemiesFadeOut) {
    EnemyBattler& e = battle().enemies[3];
    e.hp = 0;
    battle().actionStep = 9;
    Run();
    EXPECT_EQ(e.colour, -1);
    battle().actionStep = 10;
    // Each frame takes 17 off the alpha, so 14 frames leave 255 - 238 = 17 and the next one
    // reaches 0. The foe is marked dead in that same frame.
    for (int f = 1; f <= 14; ++f) Run();
    EXPECT_EQ(e.dead, 0);
    Run();
    EXPECT_EQ(static_cast<uint32_t>(e.colour), 0x00FFFFFFu);
    EXPECT_EQ(e.dead, 1);

    // A tinted foe whose alpha is gone is never marked dead.
    EnemyBattler& tinted = battle().enemies[4];
    // An alpha of 0 is therefore not enough by itself: the foe above ended on 0x00FFFFFF, while
    // this one holds red only.
    tinted.hp = 0, tinted.colour = 0x00FF0000;
    Run();
    EXPECT_EQ(tinted.dead, 0);
    EXPECT_EQ(tinted.colour, 0x00FF0000);

    // The acting foe's escape: 17 alpha a frame, escaped at step 11 once clear.
    EnemyBattler& runner = battle().enemies[0];
    // Battler numbers run through the party first, so 5 goes with enemy 0.
    battle().currentBattler = 5, battle().currentEnemy = 0;
    runner.escapeFlag[0] = 1;
    battle().actionStep = 5;
    for (int f = 1; f <= 15; ++f) Run();
    // The runner is already invisible here, but unlike a death its escape is recorded only at step
    // 11.
    EXPECT_EQ(runner.escaped, 0);
    EXPECT_EQ(static_cast<uint32_t>(runner.colour), 0x00FFFFFFu);
    battle().actionStep = 11;
    Run();
    EXPECT_EQ(runner.escaped, 1);
}

TEST_F(BattleStage, WeaponAndHitCellsFollowTheItemCategories) {
    struct Case {
        int32_t category, icon;
        WeaponPoseCategory kind;
        WeaponCells cells;
    };
    // These rows fit 24 categories to a quadrant, eight in a row: 68 is quadrant 2 with 20 left
    // over, so row 2, column 4. Icons fit six to a quadrant, two in a row: 15 is quadrant 2 with 3
    // left over, so row 1, column 1.
    const Case cases[] = {
        {33, 0, WeaponPoseCategory::FixedAngle, {1, 1, 1, 0, 0, 0}},
        {35, 7, WeaponPoseCategory::Swung, {1, 3, 1, 1, 1, 0}},
        {40, 5, WeaponPoseCategory::Swung, {1, 0, 2, 0, 1, 2}},
        {48, 12, WeaponPoseCategory::Animated, {2, 0, 0, 2, 0, 0}},
        {68, 15, WeaponPoseCategory::Animated, {2, 4, 2, 2, 1, 1}},
        {10, 0, WeaponPoseCategory::Swung, {0, 2, 1, 0, 0, 0}},
    };
    ItemRecord* items = scene().dataTables.items;
    for (const Case& c : cases) {
        items[9].weaponCategory = c.category, items[9].iconCategory = c.icon;
        const WeaponCells w = WeaponCellsOf(items, 9);
        EXPECT_EQ(WeaponPoseCategoryOf(c.category), c.kind) << c.category;
        EXPECT_EQ(w.weaponQuadrant, c.cells.weaponQuadrant) << c.category;
        EXPECT_EQ(w.weaponColumn, c.cells.weaponColumn) << c.category;
        EXPECT_EQ(w.weaponRow, c.cells.weaponRow) << c.category;
        EXPECT_EQ(w.hitQuadrant, c.cells.hitQuadrant) << c.icon;
        EXPECT_EQ(w.hitColumn, c.cells.hitColumn) << c.icon;
        EXPECT_EQ(w.hitRow, c.cells.hitRow) << c.icon;
    }
    // Bare hands, and an id outside the table, hit with cell (0, 0) of the bottom left.
    for (int32_t id : {0, -4, 5000}) {
        // The same hit cell as icon category 12 gives above, reached here without reading an item
        // at a negative or too large index.
        const WeaponCells w = WeaponCellsOf(items, id);
        EXPECT_EQ(w.hitQuadrant, 2);
        EXPECT_EQ(w.hitColumn + w.hitRow, 0);
    }
}

TEST_F(BattleStage, MembersStandOnTheirShadowsAndTheFallenLieWider) {
    play().partySize = 2;
    play().partyMembers[0] = 0, play().partyMembers[1] = 3;
    PartyBattler& m = battle().party[1];
    m.screenX = 900, m.screenY = 300, m.rowOffsetX = 16, m.knockedOut = 1;
    battle().cellWidth[1] = 64, battle().cellU[1] = 128, battle().cellV[1] = 0;
    Run();
    // The sheet is chosen by the character number 3, whereas position and cell come from party
    // slot 1. The x is 900 + 16 for the row offset + 32, and the shadow must share both x and
    // width.
    const std::vector<DrawnSprite> bodies = DrawnFrom(TextureSlot::BattleMembers + 3);
    ASSERT_EQ(bodies.size(), 1u);
    EXPECT_EQ(bodies[0].x, 948);
    EXPECT_EQ(bodies[0].width, 240);
    EXPECT_EQ(bodies[0].srcX, 128);
    bool shadow = false;
    for (const DrawnSprite& d : DrawnFrom(TextureSlot::UiCells))
        shadow |= d.x == 948 && d.y == 504 && d.width == 240 && d.srcY == 48;
    EXPECT_TRUE(shadow);
}

TEST_F(BattleStage, MonsterCellsComeFromTheirQuadrantAndSizeClass) {
    struct Case {
        int32_t sizeClass, quadrant, cell;
        int w, h, u, v, shadowW;
    };
    // Quadrants 1 and 3 start at u 256, quadrants 2 and 3 at v 256. Row {1, 1, 2} is the wide
    // class: quadrant 1 and two rows of 80 down give (256, 160). Class 3 fills its quadrant, so
    // cell 2 moves nothing. Class 7 is outside the known sizes: it gets the small body, the
    // quadrant's corner and no shadow.
    const Case cases[] = {
        {0, 0, 0, 192, 240, 0, 0, 192},     {0, 1, 1, 192, 240, 384, 0, 192},
        {0, 2, 2, 192, 240, 0, 336, 192},   {0, 3, 3, 192, 240, 384, 416, 192},
        {1, 0, 1, 384, 240, 0, 80, 384},    {1, 1, 2, 384, 240, 256, 160, 384},
        {2, 2, 1, 192, 480, 128, 256, 192}, {3, 3, 2, 384, 480, 256, 256, 384},
        {7, 1, 1, 192, 240, 256, 0, 0},
    };
    play().enemySlotCount = 1;
    play().formationId = 12;
    const int slot = TextureSlot::MonsterSheets + 4;
    for (const Case& c : cases) {
        play().formationSizeClass[12][0] = c.sizeClass;
        play().formationSheetQuadrant[12][0] = c.quadrant;
        play().formationSheetCell[12][0] = c.cell;
        play().formationMonsterTexture[12][0] = slot;
        battle().enemies[0].screenX = 200, battle().enemies[0].screenY = 100;
        game().graphics->ClearSprites();
        Run();
        const std::vector<DrawnSprite> body = DrawnFrom(slot);
        // Stops the test here if the body is missing or doubled, because the lines below index the
        // first entry.
        ASSERT_EQ(body.size(), 1u);
        EXPECT_EQ(body[0].width, c.w) << c.sizeClass << " " << c.quadrant << " " << c.cell;
        EXPECT_EQ(body[0].height, c.h);
        EXPECT_EQ(body[0].srcX, c.u) << c.sizeClass << " " << c.quadrant << " " << c.cell;
        EXPECT_EQ(body[0].srcY, c.v) << c.sizeClass << " " << c.quadrant << " " << c.cell;
        // The shadow is drawn first, under the foe, at half its colour.
        int shadowW = 0;
        for (const DrawnSprite& d : DrawnFrom(TextureSlot::UiCells))
            if (d.colour == 0x7FFFFFFFu && d.x == 200) shadowW = d.width;
        EXPECT_EQ(shadowW, c.shadowW) << c.sizeClass;
    }
}

TEST_F(BattleStage, TheActorHoldsItsWeaponUnderOrOverItsBody) {
    struct Case {
        int32_t weapon, category, step, stepFrame;
        int order;  // -1 weapon first, 1 weapon after the body, 0 no weapon
    };
    // The weapon lies under the body at steps 2 and 4 and over it at step 5. It needs an equipped
    // item, and at step 0 it appears only from frame 1 on.
    const Case cases[] = {{9, 33, 4, 0, -1}, {9, 50, 2, 0, -1}, {9, 35, 5, 0, 1},
                          {0, 0, 5, 0, 0},   {9, 33, 0, 0, 0},  {9, 33, 0, 1, -1}};
    play().turnInProgress = 1;
    play().battleCommands[0] = static_cast<int32_t>(PartyCommand::Attack);
    battle().currentBattler = 0;
    battle().cellWidth[0] = 64;
    for (const Case& c : cases) {
        scene().dataTables.items[9].weaponCategory = c.category;
        battle().party[0].equipment[0] = c.weapon;
        battle().actionStep = c.step, battle().stepFrame = c.stepFrame;
        game().graphics->ClearSprites();
        Run();
        // The list keeps drawing order, so a lower position means further back; -1 means the
        // sprite was not drawn.
        int body = -1, weapon = -1, i = 0;
        for (const DrawnSprite& d : Drawn()) {
            if (d.slot == TextureSlot::BattleMembers + play().partyMembers[0]) body = i;
            if (d.slot == TextureSlot::WeaponPoses) weapon = i;
            ++i;
        }
        ASSERT_GE(body, 0);
        const int order = weapon < 0 ? 0 : weapon < body ? -1 : 1;
        EXPECT_EQ(order, c.order) << c.category << " step " << c.step;
    }
}

TEST_F(BattleStage, TheSwingFrameAdvancesEveryFourFramesOfTheSwing) {
    play().turnInProgress = 1;
    play().battleCommands[0] = static_cast<int32_t>(PartyCommand::Attack);
    battle().actionStep = 4;
    // Eight frames of four each bring the swing to frame 2. Leaving the swing for step 6 sets both
    // frame and tick back to 0, so the next one starts from the beginning.
    for (int f = 1; f <= 8; ++f) Run();
    EXPECT_EQ(battle().swingFrame, 2);
    battle().actionStep = 6;
    Run();
    EXPECT_EQ(battle().swingFrame, 0);
    EXPECT_EQ(battle().swingTick, 0);
    battle().party[0].knockedOut = 1;
    battle().actionStep = 4;
    Run();
    EXPECT_EQ(battle().swingTick, 0) << "a fallen actor does not swing";
}

TEST_F(BattleStage, TheHitOverlayFollowsTheSwingOnTheTarget) {
    ItemRecord& sword = scene().dataTables.items[9];
    sword.weaponCategory = 35, sword.iconCategory = 7;  // swung; hit cells top right, (1, 0)
    play().turnInProgress = 1;
    play().battleCommands[0] = static_cast<int32_t>(PartyCommand::Attack);
    battle().currentBattler = 0;
    battle().actionStep = 5;
    battle().swingFrame = 2;
    PartyBattler& m = battle().party[0];
    m.equipment[0] = 9;
    m.enemyTarget[0] = 1;
    // Entry 6 belongs to enemy 1, the target: enemies follow the five party slots.
    battle().cellU[6] = 64, battle().cellV[6] = 80;
    Run();
    std::vector<DrawnSprite> hits = DrawnFrom(TextureSlot::HitOverlay);
    ASSERT_EQ(hits.size(), 1u);
    // The right quadrant gives 256, hit column 1 gives 128, swing frame 2 gives 64 - 32, and the
    // target's own cell 64: 480 in all. Hit row 0 adds nothing to v.
    EXPECT_EQ(hits[0].srcX, 256 + 128 + 32 * 2 - 32 + 64);
    EXPECT_EQ(hits[0].srcY, 80);

    // Not for a weapon magic.
    play().battleCommands[0] = static_cast<int32_t>(PartyCommand::Magic);
    m.magicId[0] = 90;
    game().graphics->ClearSprites();
    Run();
    EXPECT_TRUE(DrawnFrom(TextureSlot::HitOverlay).empty());
}

TEST_F(BattleStage, CursorMarksShowOnlyWhileTheCommandWindowIsFullyOpen) {
    battle().commandMember = 1;
    battle().party[1].screenX = 700;
    battle().enemies[2].cursor = 1;
    play().cursorMarksShown = 1;
    // 7 is one short of fully open, so neither mark may show; 8 shows exactly one of each.
    for (int32_t open : {7, 8}) {
        scene().menuState.menuOpen = open;
        game().graphics->ClearSprites();
        Run();
        int command = 0, target = 0;
        for (const DrawnSprite& d : DrawnFrom(TextureSlot::UiCells)) {
            // A match adds 1. The command mark is told apart by source x 80 and stands at 700 +
            // 66; the target mark has source x 64.
            command += d.srcX == 80 && d.width == 48 && d.x == 766;
            target += d.srcX == 64 && d.width == 48;
        }
        EXPECT_EQ(command, open == 8 ? 1 : 0) << open;
        EXPECT_EQ(target, open == 8 ? 1 : 0) << open;
    }
    // menuOpen is still 8 from the last pass of the loop, so only the running turn can hide the
    // command mark.
    play().turnInProgress = 1;
    game().graphics->ClearSprites();
    Run();
    for (const DrawnSprite& d : DrawnFrom(TextureSlot::UiCells))
        EXPECT_NE(d.srcX, 80) << "no command cursor during a turn";
}

}  // namespace
