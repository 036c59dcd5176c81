// The stage through the real program: after the opening fade the party and the foes stand on
// their shadows over the backdrop, in the cells the flow pass chose.
#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleSceneEntity.h"
#include "battle/ProgramOnMap910.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/CReSur.h"
#include "state/MapSceneEntity.h"
#include "support/CaptureFrame.h"
#include "support/FrameDriver.h"

namespace {

class BattleStageProgram : public ::testing::Test {
protected:
    void SetUp() override { CReSur::ResetForTest(); }
    PlayState& play() { return g_game->mapScene->playState; }
    std::vector<uint8_t> Capture(const char* name) { return CaptureNextFrame(driver, name); }
    FrameDriver driver;
};

TEST_F(BattleStageProgram, FightersStandOverTheBackdrop) {
    StartOnScenario910(driver);
    if (HasFatalFailure()) return;
    for (int i = 0; i < kPartySlots; ++i) {
        CharacterRecord& c = g_game->mapScene->characters[play().partyMembers[i]];
        c.hp = c.maxHp = 60;
    }
    FadeInEncounter(driver);
    const std::vector<uint8_t> frame = Capture("battle_stage");
    ASSERT_EQ(frame.size(), 1280u * 720 * 4);

    // The lead member's body differs from the bare backdrop beside the party.
    const PartyBattler& lead = g_game->battleScene->party[0];
    const int x = lead.screenX + 96, y = lead.screenY + 120;
    ASSERT_TRUE(x > 0 && x < 1280 && y > 0 && y < 720);
    const uint8_t* body = &frame[(static_cast<size_t>(y) * 1280 + x) * 4];
    const uint8_t* sky = &frame[(20 * 1280 + static_cast<size_t>(x)) * 4];
    EXPECT_NE(body[0] + body[1] + body[2], sky[0] + sky[1] + sky[2]);

    EXPECT_TRUE(driver.boxes().empty()) << driver.boxes().front();
}

}  // namespace
