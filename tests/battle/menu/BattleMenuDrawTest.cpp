// The battle menu's drawing and its per-frame bookkeeping, read back from the sprite batch.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/BattleFixture.h"
#include "battle/menu/CMenuVuDXBtl.h"
#include "battle/results/CObjectVuDXBtl40.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/TextureSlot.h"

namespace {

// Expected y positions are counted up from the bottom edge: the first list row lies at 720 - 136 =
// 584, and each further row 20 lower.
constexpr int H = 720;

// Fills formation 0 with six monsters whose names are one glyph long, so one enemy line gives one
// sprite and counting sprites counts names.
class BattleMenuDraw : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        DataTables& d = scene().dataTables;
        for (int k = 1; k <= 6; ++k) {
            play().formations[0][k - 1] = k;
            d.monsterNames[k][0] = u'A';
            d.monsterNameLengths[k] = 1;
        }
        play().formationId = 0;
        for (int s = 0; s < kPartySlots; ++s) {
            // Slot s holds character 40 + s, so tables kept by character are indexed 40 for slot 0
            // and 41 for slot 1.
            play().partyMembers[s] = 40 + s;
            play().absentFlags[40 + s] = 0;
        }
    }
    // The batch is emptied first, so the result holds one frame's sprites. The menu object is new
    // on each call; whatever lasts between two draws lives in the scene, play and battle state.
    std::vector<DrawnSprite> DrawMenu() {
        game().graphics->ClearSprites();
        CMenuVuDXBtl().DrawBattleMenu();
        return Drawn();
    }
    // Keeps the drawing order. A negative y accepts every row, which is how a whole column is
    // collected.
    static std::vector<DrawnSprite> At(const std::vector<DrawnSprite>& drawn, int x, int y) {
        std::vector<DrawnSprite> found;
        for (const DrawnSprite& s : drawn) {
            if (s.x == x && (y < 0 || s.y == y)) found.push_back(s);
        }
        return found;
    }
};

TEST_F(BattleMenuDraw, EnemyNamesCloseUpOverTheDefeated) {
    battle().enemies[1].dead = 1;
    battle().enemies[2].escaped = 1;
    battle().enemies[4].status[static_cast<int>(BattleStatus::Stone)] = 1;
    const std::vector<DrawnSprite> drawn = DrawMenu();
    const std::vector<DrawnSprite> names = At(drawn, 10, -1);
    ASSERT_EQ(names.size(), 4u) << "enemies 0, 3, 4 (Stone keeps its line) and 5";
    for (int row = 0; row < 4; ++row) EXPECT_EQ(names[row].y, H - 136 + 20 * row);
    battle().outcomeFrame = 1;
    EXPECT_TRUE(At(DrawMenu(), 10, -1).empty());
}

TEST_F(BattleMenuDraw, TheListCoversThePartyNamesAndTheStatusIcons) {
    scene().dataTables.characterNameLengths[40] = 2;
    PartyBattler& b = battle().party[0];
    b.status[static_cast<int>(BattleStatus::Sleep)] = 1;
    b.status[static_cast<int>(BattleStatus::Silence)] = 1;
    // Down is set beside the other two but has no icon: the expected list below holds two places
    // only.
    b.status[static_cast<int>(BattleStatus::Down)] = 1;
    battle().party[1].absent = 1;
    battle().party[1].status[0] = 1;
    auto icons = [&] {
        game().graphics->ClearSprites();
        CObjectVuDXBtl40().DrawStatusIcons();
        std::vector<int> xs;
        for (const DrawnSprite& s : Drawn()) {
            EXPECT_EQ(s.slot, TextureSlot::UiCells);
            EXPECT_EQ(s.y, H - 136);
            EXPECT_EQ(s.width, 32);
            // The status index is recovered from x: an icon at 1160 is (1160 - 1104) / 28 = 2 and
            // must come from column 96 + 32 = 128 of the sheet.
            EXPECT_EQ(s.srcX, 96 + 16 * ((s.x - 1104) / 28));
            xs.push_back(s.x);
        }
        return xs;
    };
    EXPECT_EQ(icons(), (std::vector<int>{1104 + 28 * 2, 1104 + 28 * 5}));
    EXPECT_EQ(At(DrawMenu(), 472, H - 136).size(), 1u);

    // An open item list takes the place of both the names and the icons. It is closed again before
    // the last check, which leaves outcomeFrame as the sole reason for the icons to be gone.
    play().itemListOpen = 1;
    EXPECT_TRUE(icons().empty());
    EXPECT_TRUE(At(DrawMenu(), 472, H - 136).empty());
    play().itemListOpen = 0;
    battle().outcomeFrame = 3;
    EXPECT_TRUE(icons().empty());
}

TEST_F(BattleMenuDraw, TheMagicListGreysWhatCannotBeCastAndWritesTheCursorEntry) {
    DataTables& d = scene().dataTables;
    d.magic[5] = {5, 7, 13, 2, 10, 3, 0};  // 3 MP
    d.magic[6] = {6, 3, 1, 0, 10, 2, 9};   // enough MP, not enough EN
    d.magic[7] = {7, 3, 11, 0, 10, 0, 0};  // revive while nobody is down
    for (int k = 0; k < 3; ++k) {
        d.learnedMagic[40][k].magicId = 5 + k;
        d.magicNameLengths[5 + k] = 1;
    }
    d.learnedMagicCount[40] = 3;
    // With 5 MP and 4 EN, magic 5 (3 MP) can be paid, while magic 6 needs 2 MP but 9 EN.
    scene().characters[40].mp = 5;
    scene().characters[40].en = 4;
    // Everybody counts as alive, so the revive has no target and is grey although it costs
    // nothing.
    play().aliveMembers = play().partySize;
    play().aliveEnemies = play().enemySlotCount;
    scene().menuState.memberCursor = static_cast<int>(PartyCommand::Magic);
    scene().menuState.listOpen = 8;
    play().magicListOpen = 1;
    scene().menuState.columnCursor = 1;
    const std::vector<DrawnSprite> drawn = DrawMenu();
    const uint32_t colours[] = {0xFFFFFFFFu, 0xFF9F9F9Fu, 0xFF9F9F9Fu};
    for (int k = 0; k < 3; ++k) {
        const int x0 = 466 + 272 * k;
        const std::vector<DrawnSprite> icon = At(drawn, x0, H - 136 + 4);
        ASSERT_EQ(icon.size(), 1u) << k;
        EXPECT_EQ(icon[0].colour, colours[k]) << k;
        EXPECT_EQ(At(drawn, x0 + 20, H - 136)[0].colour, colours[k]) << k;
    }
    EXPECT_EQ(At(drawn, 466, H - 136 + 4)[0].srcX, 16 * (3 + 1)) << "kind 13, element 2";
    // Column 1 is entry 1, magic 6. Drawing the list is what writes the choice, and greying does
    // not hold it back.
    EXPECT_EQ(battle().party[0].magicId[0], 6);
    // A confused member gets no list and no choice.
    battle().party[0].magicId[0] = 0;
    battle().party[0].status[static_cast<int>(BattleStatus::Confusion)] = 1;
    EXPECT_TRUE(At(DrawMenu(), 466, H - 136 + 4).empty());
    // The choice was zeroed beforehand because the earlier draw left 6 in it; a list that still
    // ran would write 6 again.
    EXPECT_EQ(battle().party[0].magicId[0], 0);
}

TEST_F(BattleMenuDraw, TheItemListDrawsEveryEntryWithItsQuantity) {
    DataTables& d = scene().dataTables;
    d.items[30].kind = static_cast<int32_t>(ItemKind::HealHp);
    d.items[31].kind = static_cast<int32_t>(ItemKind::HealHp);
    d.items[300].kind = static_cast<int32_t>(ItemKind::HealHp);
    const int32_t ids[] = {30, 31, 300};  // 31 is used up; the entries after 300 are empty
    const int32_t quantities[] = {7, 0, 4};
    for (int i = 0; i < 3; ++i) {
        d.inventory[i] = {0, ids[i]};
        d.inventoryQuantity[i] = quantities[i];
    }
    d.inventoryCount = 3;
    scene().menuState.memberCursor = static_cast<int>(PartyCommand::Item);
    scene().menuState.listOpen = 8;
    play().itemListOpen = 1;
    const std::vector<DrawnSprite> drawn = DrawMenu();
    // The two quantity cells of an entry, as text ("%2d", blank from item 300 on).
    auto quantity = [&](int entry) {
        std::string text;
        const int x0 = 466 + 272 * (entry % 3) + 236;
        const int y = H - 136 + 20 * (entry / 3);
        for (int k = 0; k < 2; ++k) {
            const std::vector<DrawnSprite> cell = At(drawn, x0 + 10 * k, y);
            // A missing or doubled cell yields "?", which matches no expected text, and keeps
            // cell[0] off an empty vector.
            if (cell.size() != 1u) return std::string("?");
            // The font sheet has 16 cells of 16 by 32 to a row, in character order: '7' is 55, so
            // srcX 112 gives 7 and srcY 96 gives 48.
            text += static_cast<char>(cell[0].srcX / 16 + 16 * (cell[0].srcY / 32));
        }
        return text;
    };
    EXPECT_EQ(quantity(0), " 7");
    EXPECT_EQ(quantity(1), " 0");
    EXPECT_EQ(quantity(2), "  ");
    for (int i = 3; i < 18; ++i) EXPECT_EQ(quantity(i), " 0") << "entry " << i;
    const std::vector<DrawnSprite> emptyIcon = At(drawn, 466 + 272, H - 136 + 3);
    ASSERT_EQ(emptyIcon.size(), 1u);
    // The used-up item keeps its icon sprite but with alpha 0, so it is found here yet cannot be
    // seen.
    EXPECT_EQ(emptyIcon[0].colour, 0x00FFFFFFu);
    EXPECT_EQ(At(drawn, 466, H - 136 + 3)[0].colour, 0xFFFFFFFFu);
}

TEST_F(BattleMenuDraw, TheInventoryAndLearnedMagicAreKeptInOrder) {
    DataTables& d = scene().dataTables;
    const int32_t ids[] = {9, 3, 7, 3, 1, 12, 5};
    for (int i = 0; i < 7; ++i) {
        d.inventory[i] = {0, ids[i]};
        d.inventoryQuantity[i] = 100 + ids[i];
        d.learnedMagic[41][i] = {0, ids[i]};
    }
    d.inventoryCount = 7;
    d.learnedMagicCount[41] = 7;
    DrawMenu();
    const int32_t sorted[] = {1, 3, 3, 5, 7, 9, 12};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(d.inventory[i].itemId, sorted[i]) << i;
        EXPECT_EQ(d.inventoryQuantity[i], 99) << "quantities above 98 are held at 99";
    }
    EXPECT_EQ(d.inventory[0].order, 4) << "the place before sorting";
    const int32_t learned[] = {1, 3, 5, 7, 9, 12};
    // Equal ids stay apart in the inventory, where 3 appears twice, but merge in the learned list:
    // seven entries become six and the freed last one is zeroed.
    ASSERT_EQ(d.learnedMagicCount[41], 6) << "the duplicate is dropped";
    for (int i = 0; i < 6; ++i) EXPECT_EQ(d.learnedMagic[41][i].magicId, learned[i]) << i;
    EXPECT_EQ(d.learnedMagic[41][6].magicId, 0);
}

TEST_F(BattleMenuDraw, ThePromptBlinksAndBobs) {
    DataTables& d = scene().dataTables;
    d.systemWordLengths[12] = 1;
    d.messageTextState.markerBlink = 0;
    int shown = 0, lowest = 0;
    for (int f = 0; f < 48; ++f) {
        game().graphics->ClearSprites();
        CMenuVuDXBtl().DrawBlinkingPrompt();
        const std::vector<DrawnSprite> drawn = Drawn();
        if (drawn.empty()) continue;
        ++shown;
        EXPECT_EQ(drawn[0].x, 1248 / 2 + 240);
        EXPECT_EQ(drawn[0].height, 12);
        // y grows downwards, so the maximum is the lowest point reached: 4 below 720 - 14 = 706.
        lowest = std::max(lowest, drawn[0].y - (H - 14));
    }
    EXPECT_EQ(shown, 30);
    EXPECT_EQ(lowest, 4);
}

}  // namespace
