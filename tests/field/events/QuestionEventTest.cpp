// The events that ask: the inn, the party's joining, the boss; and the shops and the card.
#include <vector>

#include "field/events/EventFixture.h"

namespace {

// Shares the value 2 with kDownKey without a clash: Frame takes buttons and directions as separate
// arguments and stores them in separate fields.
constexpr int kCancelKey = 2;
constexpr int kMenuKey = 4;

// Ask carries a question from the first press to its answer, and FightScriptedBattle takes an
// accepted boss fight on from there. An ASSERT that fails inside these helpers ends the helper,
// not the test that called it.
class QuestionEvent : public EventTest {
protected:
    void SetUp() override {
        EventTest::SetUp();
        for (int32_t& c : menu().repeatCounters) c = 48;
        // The party is characters 40 to 44; the tests use the same numbers to index characters and
        // absentFlags.
        for (int k = 0; k < 5; ++k) play().partyMembers[k] = 40 + k;
    }
    // Talks to object i and answers the question with `row`; the answer's message follows.
    void Ask(int object, int row) {
        Talker(object);
        Frame(kConfirmKey);
        ASSERT_EQ(play().choicePending, 1);
        // Pages before the last are confirmed on even passes only, so each press is followed by a
        // released frame. The loop stops at the completed last page, where pagesLeft is 1, because
        // the answer rows belong to it and Answer does the confirming. A one-page question gets no
        // press here.
        for (int k = 0; k < 400 && (text().pageComplete == 0 || text().pagesLeft != 1); ++k) {
            Frame(k % 2 == 0 && text().pageComplete == 1 ? kConfirmKey : 0);
        }
        Answer(row);
        FinishMessage();
    }
    // The field frames up to the battle's start, then the battle's end as it hands back.
    void FightScriptedBattle(bool lost) {
        // The battle itself is not played: once the frames have led to its scene, the scene is set
        // back and the result fields are filled in by hand. The event reacts in the frame the test
        // runs next.
        for (int k = 0; k < 100 && play().currentScene == SceneId::Field; ++k) Frame();
        ASSERT_EQ(play().currentScene, SceneId::Battle);
        EXPECT_EQ(play().formationId, 80);
        play().currentScene = SceneId::Field;
        play().scriptedBattleDone = 1;
        play().scriptedBattleLost = lost ? 1 : 0;
    }
};

TEST_F(QuestionEvent, TheInnAsksWithItsMessageAndADeclineKeepsTheGold) {
    play().mapId = 902;
    play().gold = 100;
    Talker(32);
    Frame(kConfirmKey);
    ASSERT_EQ(play().choicePending, 1);
    for (int k = 0; k < 400 && text().pageComplete == 0; ++k) Frame();
    EXPECT_EQ(text().talkTextNumber, 1);
    Answer(0);
    FinishMessage();
    for (int k = 0; k < 20 && menu().messagePhase != 4; ++k) Frame();
    EXPECT_EQ(text().talkTextNumber, 8);
    ReadMessage();
    FinishMessage();
    Frame();
    EXPECT_EQ(play().gold, 100);
    EXPECT_EQ(play().fadeOutRequest, 0);
}

TEST_F(QuestionEvent, InnWithTooLittleGoldRestoresNothing) {
    play().mapId = 902;
    // One short of the price: the paid stay in the next test takes 20 down to 5, which is 15. An
    // hp of 1 out of 50 would reveal a restore that was not paid for.
    play().gold = 14;
    scene().characters[40].hp = 1;
    scene().characters[40].maxHp = 50;
    Ask(32, 1);
    for (int k = 0; k < 20 && menu().messagePhase != 4; ++k) Frame();
    EXPECT_EQ(text().talkTextNumber, 9);
    EXPECT_EQ(play().choicePending, 0);
    ReadMessage();
    FinishMessage();
    Frame();
    EXPECT_EQ(play().gold, 14);
    EXPECT_EQ(scene().characters[40].hp, 1);
    EXPECT_EQ(play().playerControlEnabled, 1);
    EXPECT_EQ(play().fadeOutRequest, 0);
}

TEST_F(QuestionEvent, InnStayTakesTheGoldRestoresEveryoneAndDarkensTheScreen) {
    play().mapId = 902;
    play().gold = 20;
    for (int c = 40; c < 45; ++c) {
        CharacterRecord& r = scene().characters[c];
        r.maxHp = 50, r.maxEn = 6, r.maxMp = 7;
        r.status[2] = 1;
        // Character 44 is marked absent and must still be restored like the other four.
        play().absentFlags[c] = c == 44;
    }
    Ask(32, 1);
    for (int k = 0; k < 20 && menu().messagePhase != 4; ++k) Frame();
    EXPECT_EQ(text().talkTextNumber, 7);
    EXPECT_EQ(play().gold, 5);
    for (int c = 40; c < 45; ++c) {
        const CharacterRecord& r = scene().characters[c];
        EXPECT_EQ(r.hp, 50);
        EXPECT_EQ(r.en, 6);
        EXPECT_EQ(r.mp, 7);
        EXPECT_EQ(r.status[2], 0);
    }
    ReadMessage();
    FinishMessage();
    EXPECT_EQ(play().fadeOutRequest, 1);
    int dark = 0;
    // Counts the frames from the end of the message until the fade-in is asked for. If that never
    // came, the bound would end the loop at 400 and the check for 150 would fail instead of the
    // test hanging.
    while (play().fadeInRequest == 0 && dark < 400) {
        Frame();
        ++dark;
    }
    EXPECT_EQ(dark, 150);
    EXPECT_EQ(play().playerControlEnabled, 0);
    for (int k = 0; k < 60 && play().playerControlEnabled == 0; ++k) Frame();
    EXPECT_EQ(play().fadeLevel, 0);
    EXPECT_EQ(play().fadeInRequest, 0);
    EXPECT_EQ(play().playerControlEnabled, 1);
    EXPECT_EQ(play().doorCounter, 0);
}

TEST_F(QuestionEvent, JoiningTheQuestionAnswersAndItsFlag) {
    play().mapId = 911;
    // Just character 40 is with the party to begin with, so declining must leave 41 absent and
    // accepting must clear the absent flags of all five.
    for (int c = 40; c < 45; ++c) play().absentFlags[c] = c != 40;
    Ask(1, 0);
    for (int k = 0; k < 20 && menu().messagePhase != 4; ++k) Frame();
    EXPECT_EQ(text().talkTextNumber, 95);
    ReadMessage();
    FinishMessage();
    CloseWindow();
    EXPECT_EQ(play().eventFlags[22], 0);
    EXPECT_EQ(play().absentFlags[41], 1);

    Ask(1, 1);
    for (int k = 0; k < 20 && menu().messagePhase != 4; ++k) Frame();
    EXPECT_EQ(text().talkTextNumber, 94);
    // The absent flags are already clear while message 94 is on screen; flag 22 follows only after
    // the message has ended.
    for (int c = 40; c < 45; ++c) EXPECT_EQ(play().absentFlags[c], 0);
    ReadMessage();
    FinishMessage();
    Frames(3);
    EXPECT_EQ(play().eventFlags[22], 1);
    EXPECT_EQ(play().playerControlEnabled, 1);
    // From now on the two who asked have stepped aside.
    EXPECT_EQ(scene().fieldObjects[1].phases[0].eventEnabled, 0);
    EXPECT_EQ(scene().fieldObjects[2].phases[0].triggerKind, 1);
}

TEST_F(QuestionEvent, TheJoinTakesHoldTwoFramesAfterItsMessage) {
    play().mapId = 911;
    Ask(1, 1);
    for (int k = 0; k < 20 && menu().messagePhase != 4; ++k) Frame();
    ReadMessage();
    FinishMessage();
    ASSERT_EQ(menu().messagePhase, 0) << "the message has finished this frame";
    // The first frame after the message changes neither value; the second sets the flag and
    // returns control together. The check at the top of the loop proves the flag was still 0 just
    // before that second frame.
    const int expected[][2] = {{0, 0}, {1, 1}};  // flag 22 and player control, frame by frame
    for (const auto& e : expected) {
        EXPECT_EQ(play().eventFlags[22], 0);
        Frame();
        EXPECT_EQ(play().eventFlags[22], e[0]);
        EXPECT_EQ(play().playerControlEnabled, e[1]);
    }
}

TEST_F(QuestionEvent, TheStoryQuestionsAskWithTheirMessagesWhileTheirFlagsAreClear) {
    struct Case {
        int map, flag;
        std::vector<int> pages;
    };
    const Case cases[] = {{911, 22, {92, 93}}, {913, 19, {76}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.map);
        SetUp();
        play().mapId = c.map;
        play().eventFlags[c.flag] = 1;
        Talker(1);
        Frame();
        Frame(kConfirmKey);
        EXPECT_EQ(menu().messagePhase, 0) << "asked only while the flag is clear";
        CEvent001::ClearLatches();
        play().eventFlags[c.flag] = 0;
        Talker(1);
        Frame();
        Frame(kConfirmKey);
        ASSERT_EQ(play().choicePending, 1);
        std::vector<int> shown;
        for (int k = 0; k < 400 && (text().pageComplete == 0 || text().pagesLeft != 1); ++k) {
            // Each page is noted once, when complete, but the last one ends the loop before it can
            // be noted and is added afterwards. Map 911 gives 92 inside the loop and 93 after it;
            // map 913 gives just 76, after it.
            if (text().pageComplete == 1 && (shown.empty() || shown.back() != ShownMessage())) {
                shown.push_back(ShownMessage());
            }
            Frame(k % 2 == 0 && text().pageComplete == 1 ? kConfirmKey : 0);
        }
        shown.push_back(ShownMessage());
        EXPECT_EQ(shown, c.pages);
        TearDown();
    }
    // gtest calls TearDown after the body, and the last pass has already torn the fixture down, so
    // it is set up once more.
    SetUp();
}

TEST_F(QuestionEvent, BossBattleWonGivesTheItemAndTheFlag) {
    play().mapId = 913;
    Ask(1, 1);
    EXPECT_EQ(play().scriptedBattleRequest, 1);
    EXPECT_EQ(play().playerControlEnabled, 0);
    FightScriptedBattle(false);
    Frame();
    for (int k = 0; k < 20 && menu().messagePhase != 4; ++k) Frame();
    EXPECT_EQ(text().talkTextNumber, 77);
    ReadMessage();
    FinishMessage();
    EXPECT_EQ(play().eventFlags[19], 1);
    EXPECT_EQ(scene().dataTables.inventory[0].itemId, 147);
    EXPECT_EQ(play().playerControlEnabled, 1);
    // The result is used up: left at 1 it would go on reporting the same battle as finished.
    EXPECT_EQ(play().scriptedBattleDone, 0);
    EXPECT_EQ(play().sceneRequest, SceneRequest::None);
}

TEST_F(QuestionEvent, BossBattleLostReturnsToTheTitle) {
    play().mapId = 913;
    Ask(1, 1);
    FightScriptedBattle(true);
    Frame();
    for (int k = 0; k < 20 && menu().messagePhase != 4; ++k) Frame();
    EXPECT_EQ(text().talkTextNumber, 82);
    ReadMessage();
    FinishMessage();
    EXPECT_EQ(play().sceneRequest, SceneRequest::Title);
    EXPECT_EQ(play().fadeOutRequest, 1);
    EXPECT_EQ(play().eventFlags[19], 0);
    EXPECT_EQ(play().scriptedBattleLost, 0);
}

TEST_F(QuestionEvent, BossDeclinedAsksAgainLater) {
    play().mapId = 913;
    Ask(1, 0);
    EXPECT_EQ(play().scriptedBattleRequest, 0);
    EXPECT_EQ(play().choicePending, 0);
    CloseWindow();
    // The test clears no latch here, so the decline itself must leave the talk free to start
    // again.
    Frame(kConfirmKey);
    EXPECT_EQ(play().choicePending, 1);
}

TEST_F(QuestionEvent, BossDeclinedLeavesTheFieldMenuFreeToOpenAndClose) {
    play().mapId = 913;
    Ask(1, 0);
    CloseWindow();
    Frames(3);
    // Answer waits on this same subPhase for the question's rows, so it has to be back at 0 before
    // the field menu is opened.
    EXPECT_EQ(menu().subPhase, 0);
    Frame(kMenuKey);
    for (int k = 0; k < 20 && menu().menuPhase != 4; ++k) Frame();
    ASSERT_EQ(menu().menuPhase, 4);
    Frame(kCancelKey);
    for (int k = 0; k < 40 && menu().menuPhase != 0; ++k) Frame();
    EXPECT_EQ(menu().menuPhase, 0) << "the field menu closes again";
}

TEST_F(QuestionEvent, AShopLeftThroughTheTitleStartsAfreshInTheNextGame) {
    play().mapId = 904;
    Talker(33);
    Frame(kConfirmKey);
    ReadMessage();
    FinishMessage();
    ASSERT_EQ(play().shopOpen, 1);
    // 250 is short of the full 255, so ResetGame must hold off; at 255 the same call goes to the
    // title.
    play().fadeLevel = 250;
    CMenuVuDX().ResetGame(0);
    EXPECT_EQ(play().shopOpen, 1) << "nothing is reset before the fade is full";
    EXPECT_EQ(play().mapId, 904);
    play().fadeLevel = 255;
    CMenuVuDX().ResetGame(0);
    ASSERT_EQ(play().currentScene, SceneId::Title);
    // The next game, at the same counter.
    scene().ResetForNewGame();
    play().partySize = 0;
    MakeMap(30, 20, 10, 10);
    player().facing = 0;
    play().mapId = 904;
    Talker(33);
    // No ClearLatches is called for the new game, so whatever the first visit left must have gone
    // with the reset. These frames without a key show that no message starts by itself.
    Frames(3);
    EXPECT_EQ(menu().messagePhase, 0);
    Frame(kConfirmKey);
    EXPECT_EQ(menu().messagePhase, 1) << "the counter greets again, from the start";
}

TEST_F(QuestionEvent, ShopGreetsHandsOverItsGoodsAndSaysFarewell) {
    play().mapId = 904;
    Talker(33);
    Frame(kConfirmKey);
    ReadMessage();
    FinishMessage();
    EXPECT_EQ(play().shopOpen, 1);
    EXPECT_EQ(play().shopGoodsCount, 12);
    EXPECT_EQ(play().shopGoods[0], 71);
    EXPECT_EQ(play().shopGoods[11], 103);
    EXPECT_EQ(play().shopGoods[12], 0);
    Frame();
    menu().shopPhase = 16;  // the shop has finished
    Frame();
    EXPECT_EQ(play().shopOpen, 0);
    for (int k = 0; k < 20 && menu().messagePhase != 4; ++k) Frame();
    EXPECT_EQ(text().talkTextNumber, 4);
    ReadMessage();
    // Confirm is held through the end of the farewell and let go by CloseWindow, so the press that
    // follows is a new one and starts another visit.
    FinishMessage(kConfirmKey);
    Frame(kConfirmKey);
    CloseWindow();
    Frame(kConfirmKey);
    EXPECT_EQ(menu().messagePhase, 1) << "the shop can be visited again";
}

TEST_F(QuestionEvent, TheSecondShopsOpenOnlyOnceThePartyHasJoined) {
    play().mapId = 904;
    // Talker enables the event, but map 904's rules switch object 35 off again while flag 22 is 0.
    Talker(35);
    Frame(kConfirmKey);
    EXPECT_EQ(menu().messagePhase, 0);
    play().eventFlags[22] = 1;
    Frame();
    Frame(kConfirmKey);
    EXPECT_EQ(menu().messagePhase, 1);
}

TEST_F(QuestionEvent, VillageAfterTheBossTalksAndEndsWithTheCard) {
    play().mapId = 901;
    // Columns 7 to 11 of row 2 are away from the player, so the frames below can show the rules at
    // work without a talk.
    for (int i = 5; i <= 9; ++i) PlaceAt(i, 2 + i, 2);
    Frame();
    EXPECT_EQ(scene().fieldObjects[5].phases[0].eventEnabled, 1);
    EXPECT_EQ(scene().fieldObjects[9].phases[0].triggerKind, 1);
    EXPECT_EQ(scene().fieldObjects[9].phases[0].drawStyle, 1);
    play().eventFlags[19] = 1;
    Frame();
    EXPECT_EQ(scene().fieldObjects[5].phases[0].triggerKind, 1);
    EXPECT_EQ(scene().fieldObjects[7].phases[0].graphic, 86);
    EXPECT_EQ(scene().fieldObjects[9].phases[0].graphic, 15);

    // PlaceAt instead of Talker leaves eventEnabled to the rule for flag 19, so the talk also
    // proves that the rule turned object 9 on.
    PlaceAt(9, 10, 9);
    Frame(kConfirmKey);
    ASSERT_EQ(menu().messagePhase, 1);
    ReadMessage();
    EXPECT_EQ(play().sceneRequest, SceneRequest::Card);
    EXPECT_EQ(play().fadeOutRequest, 1);
}

}  // namespace
