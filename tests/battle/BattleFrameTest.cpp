/*
 * Runs whole battle frames and reads the sprite batch back to check the drawing order, the
 * one-time set-up and the opening fade. The fixture leaves battleSetUpDone at 0, so the first
 * BattleFrame builds the battlers from the formation and character tables, and later frames must
 * leave them alone. Sprites come back in drawing order, so a later index means nearer to the
 * viewer.
 */
#include <gtest/gtest.h>

#include "battle/BattleFixture.h"
#include "engine/render/TextureSlot.h"

namespace {

class BattleFrame : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        // The field's hand-over: a random encounter on a map without formations of its own,
        // the screen covered and fading in.
        play().mapId = 905;
        play().randomEncounterBattle = 1;
        play().formationId = 0;
        play().battleSetUpDone = 0;
        play().fadeLevel = 255;
        play().fadeInRequest = 1;
        // Only the first place of the formation is filled, which is why enemy 0 gets the monster's
        // HP and enemy 1 is marked as an empty slot.
        play().formations[0][0] = 1;
        scene().monsters[0].hp = scene().monsters[0].maxHp = 15;
        scene().characters[play().partyMembers[0]].hp = 80;
        scene().characters[play().partyMembers[0]].maxHp = 90;
    }
};

TEST_F(BattleFrame, TheBackdropLiesUnderEverythingElse) {
    struct Case {
        int32_t backdrop, slot;
    };
    // Backdrops 0 to 15 map to texture slot 280 plus the number, so 7 gives 287. Numbers outside
    // that range, here 16 and -1, fall back to slot 280.
    const Case cases[] = {{0, 280}, {7, 287}, {15, 295}, {16, 280}, {-1, 280}};
    for (const Case& c : cases) {
        play().battleBackdrop = c.backdrop;
        game().BattleFrame();
        const std::vector<DrawnSprite> drawn = Drawn();
        ASSERT_FALSE(drawn.empty());
        const DrawnSprite& b = drawn[0];
        EXPECT_EQ(b.slot, c.slot) << c.backdrop;
        EXPECT_EQ(b.x, -8);
        EXPECT_EQ(b.y, 0);
        EXPECT_EQ(b.width, 1296);
        EXPECT_EQ(b.height, 768);
        EXPECT_EQ(b.srcX, 0);
        EXPECT_EQ(b.srcY, 0);
        EXPECT_EQ(b.colour, 0xFFFFFFFFu);
    }
}

TEST_F(BattleFrame, TheOpeningFrameSetsUpOnceAndTheFadeCoversTheBattle) {
    game().BattleFrame();
    EXPECT_EQ(play().battleSetUpDone, 1);
    EXPECT_EQ(battle().party[0].hp, 80);
    EXPECT_EQ(battle().enemies[0].hp, 15);
    EXPECT_EQ(battle().enemies[1].emptySlot, 1);
    // One step of the fade a frame, drawn above the backdrop and every battle pass.
    EXPECT_EQ(play().fadeLevel, 250);
    std::vector<DrawnSprite> drawn = Drawn();
    // The fade is recognised by its colour: white with alpha 0xFA, which is 250, the level after
    // one step of 5 from 255.
    size_t fade = 0;
    while (fade < drawn.size() && drawn[fade].colour != 0xFAFFFFFFu) ++fade;
    ASSERT_LT(fade, drawn.size());
    EXPECT_EQ(drawn[fade].slot, TextureSlot::UiCells);
    for (size_t i = fade + 1; i < drawn.size(); ++i) {
        EXPECT_NE(drawn[i].slot, TextureSlot::WindowSkin) << "the battle menu lies under the fade";
        EXPECT_FALSE(drawn[i].slot >= TextureSlot::BattleMembers &&
                     drawn[i].slot != TextureSlot::UiCells)
            << "the fighters lie under the fade";
    }

    // Later frames keep the battle as it is; the batch starts afresh.
    battle().enemies[0].hp = 4;
    // Frame 1 left the level at 250, so frame 50 leaves it at 5 and the next frame reaches 0. An
    // equal sprite count on both shows that nothing piles up in the batch.
    for (int frame = 2; frame <= 50; ++frame) game().BattleFrame();
    const size_t count = Drawn().size();
    game().BattleFrame();
    EXPECT_EQ(battle().enemies[0].hp, 4);
    EXPECT_EQ(Drawn().size(), count);
    EXPECT_EQ(play().fadeLevel, 0);
    // The level reached 0 on the frame before; after this one the request must be down as well.
    game().BattleFrame();
    EXPECT_EQ(play().fadeInRequest, 0);
}

}  // namespace
