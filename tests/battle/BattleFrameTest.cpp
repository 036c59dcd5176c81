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
    // One step of the fade a frame, drawn above the backdrop.
    EXPECT_EQ(play().fadeLevel, 250);
    std::vector<DrawnSprite> drawn = Drawn();
    size_t fade = 0, lastFighter = 0;
    for (size_t i = 0; i < drawn.size(); ++i) {
        if (drawn[i].slot == TextureSlot::UiCells && drawn[i].colour == 0xFAFFFFFFu) fade = i;
        if (drawn[i].slot >= TextureSlot::BattleMembers && drawn[i].slot != TextureSlot::UiCells)
            lastFighter = i;
    }
    EXPECT_GT(fade, 0u);
    EXPECT_GT(fade, lastFighter);

    // Later frames keep the battle as it is; the batch starts afresh.
    battle().enemies[0].hp = 4;
    const size_t count = drawn.size();
    for (int frame = 2; frame <= 51; ++frame) game().BattleFrame();
    EXPECT_EQ(battle().enemies[0].hp, 4);
    EXPECT_EQ(Drawn().size(), count);
    EXPECT_EQ(play().fadeLevel, 0);
    game().BattleFrame();
    EXPECT_EQ(play().fadeInRequest, 0);
}

}  // namespace
