// Talk, chests, warps and doors on fixture maps.
#include "engine/Game.h"
#include "field/events/EventFixture.h"
#include "platform/Window.h"

namespace {

// Confirm stays down after the last page, and the window has to wait at phase 16 for as long as it
// is held; at phase 0 the same press could start the talk over. One frame without keys takes it to
// 0, and the next press begins again at phase 1.
TEST_F(EventTest, TalkPagesAndDoesNotRestartWhileConfirmIsHeld) {
    play().mapId = 905;
    Talker(3);
    SetText(24, 124);
    SetText(25, 125);
    Frame(kConfirmKey);
    EXPECT_EQ(menu().messagePhase, 1);
    EXPECT_EQ(text().touchedObject, 3);
    // Message 24 has two pages: blocks 24 and 25.
    const std::vector<int> shown = ReadMessage();
    EXPECT_EQ(shown, (std::vector<int>{24, 25}));
    FinishMessage(kConfirmKey);
    ASSERT_EQ(menu().messagePhase, 16);
    Frames(5, kConfirmKey);
    EXPECT_EQ(menu().messagePhase, 16) << "closed only once the key is up";
    Frame();
    EXPECT_EQ(menu().messagePhase, 0);
    Frame(kConfirmKey);
    EXPECT_EQ(menu().messagePhase, 1) << "a new press talks again";
}

TEST_F(EventTest, TalkNeedsItsEnabledEventItsFlagAndNoPendingBattle) {
    struct Case {
        int map, object, enabled, flag, value, battle;
        bool talks;
    };
    // The first three cases keep object 2 on map 905 and vary one condition at a time: enabled,
    // disabled, battle pending. On 904 object 5 talks with flag 22 set, on 911 object 2 with it
    // clear, and object 9 on 905 stays silent though enabled.
    const Case cases[] = {
        {905, 2, 1, -1, 0, 0, true},  {905, 2, 0, -1, 0, 0, false}, {905, 2, 1, -1, 0, 1, false},
        {904, 5, 1, 22, 1, 0, true},  {904, 5, 1, 22, 0, 0, false}, {911, 2, 1, 22, 0, 0, true},
        {911, 2, 1, 22, 1, 0, false}, {905, 9, 1, -1, 0, 0, false},
    };
    for (const Case& c : cases) {
        CEvent001::ClearLatches();
        // A talk begun by one case would leave messagePhase at 1 and make the next look as if it
        // had talked, so window and text state start empty each time.
        menu() = {};
        text() = {};
        play().mapId = c.map;
        play().battleRequested = c.battle;
        if (c.flag >= 0) play().eventFlags[c.flag] = c.value;
        ClearObjects();
        Talker(c.object).phases[0].eventEnabled = c.enabled;
        Frame(kConfirmKey);
        // Map 904's rules rewrite object 5 from the flag; the case's flag decides.
        EXPECT_EQ(menu().messagePhase == 1, c.talks) << c.map << "/" << c.object;
    }
}

TEST_F(EventTest, AChestGivesItsItemOnceAndShowsOpen) {
    play().mapId = 910;
    FieldObject& chest = Talker(36);
    Frame(kConfirmKey);
    ReadMessage();
    FinishMessage();
    EXPECT_EQ(play().eventFlags[94], 1);
    EXPECT_EQ(chest.phases[0].frameMode, 1);
    ASSERT_EQ(scene().dataTables.inventoryCount, 1);
    EXPECT_EQ(scene().dataTables.inventory[0].itemId, 23);
    EXPECT_EQ(scene().dataTables.inventoryQuantity[0], 1);
    CloseWindow();
    Frame(kConfirmKey);
    EXPECT_EQ(menu().messagePhase, 0) << "an opened chest stays shut";
    // A chest's pose follows its flag whenever its map is shown.
    chest.phases[0].frameMode = 0;
    Frame();
    EXPECT_EQ(chest.phases[0].frameMode, 1);
}

TEST_F(EventTest, AChestAddsToAnItemAlreadyHeldOrGivesGold) {
    DataTables& d = scene().dataTables;
    // Item 33 sits in the second slot behind an unrelated item 5, so the chest has to find it. The
    // count stays 2 and the quantity goes from 4 to 5; a new entry would have made the count 3.
    d.inventory[0].itemId = 5;
    d.inventory[1].itemId = 33;
    d.inventoryQuantity[1] = 4;
    d.inventoryCount = 2;
    play().mapId = 911;
    Talker(34);
    Frame(kConfirmKey);
    ReadMessage();
    FinishMessage();
    EXPECT_EQ(d.inventoryCount, 2);
    EXPECT_EQ(d.inventoryQuantity[1], 5);

    CloseWindow();
    play().mapId = 910;
    play().gold = 10;
    ClearObjects();
    Talker(37);
    Frame(kConfirmKey);
    ReadMessage();
    FinishMessage();
    EXPECT_EQ(play().gold, 3010);
    EXPECT_EQ(play().eventFlags[95], 1);
}

// The fade steps of the field frame, as often as the frame takes them.
void FullFade(Game& game, int frames) {
    for (int k = 0; k < frames; ++k) {
        game.UpdateScreenFade();
        game.UpdateScreenFade();
    }
}

TEST_F(EventTest, AnExitFadesOutAndArrivesAtItsTile) {
    play().mapId = 900;
    PlaceAt(40, 10, 10, 1);  // a step-on exit under the player
    player().facing = 20;
    Frame();
    // Stepping on the exit asks for the fade and takes control away at once, but the map changes
    // only once the fade has run; the loop below allows 40 frames for that.
    EXPECT_EQ(play().fadeOutRequest, 1);
    EXPECT_EQ(play().playerControlEnabled, 0);
    EXPECT_EQ(play().mapId, 900);
    for (int k = 0; k < 40 && play().mapId == 900; ++k) Frame();
    EXPECT_EQ(play().mapId, 901);
    EXPECT_EQ(player().worldX, 2208);
    EXPECT_EQ(player().worldY, 2928);
    EXPECT_EQ(player().facing, 20) << "the facing stays where the table gives none";
    EXPECT_NE(play().mapCells, nullptr);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(EventTest, AnExitThatSetsTheFacing) {
    play().mapId = 914;
    text().touchedObject = 32;
    // A fadeLevel of 255 counts as a finished fade, so a single direct Update warps without
    // running any frames.
    play().fadeLevel = 255;
    player().facing = 0;
    EXPECT_EQ(CEvent001().Update(), 1);
    EXPECT_EQ(play().mapId, 917);
    EXPECT_EQ(player().facing, 10);
    EXPECT_EQ(play().mapSettingsPending, 1);
    EXPECT_EQ(play().mapReloadPending, 1);
}

TEST_F(EventTest, AWarpEndsTheFrameEventsOnTheNewMap) {
    // The inn's exit and the village door it leads to are both object 37.
    play().mapId = 902;
    // If the same update went on to the doors after the warp, it would find map 901 with object 37
    // still touched, and doorCounter would leave 0.
    text().touchedObject = 37;
    play().fadeLevel = 255;
    EXPECT_EQ(CEvent001().Update(), 1);
    EXPECT_EQ(play().mapId, 901);
    EXPECT_EQ(player().worldX, 1440);
    EXPECT_EQ(player().worldY, 1536);
    EXPECT_EQ(play().doorCounter, 0) << "the door of the new map did not start";
}

TEST_F(EventTest, AFailedWarpLoadEndsTheUpdateWithTheMapLeft) {
    TempFolder empty;
    // Pointing dataRoot at an empty folder makes the map load fail. By then mapId already names
    // the destination 906, while mapCells is null and one message box has been shown.
    platform::CopyText(system().runtime.dataRoot, kPathCapacity, empty.gamePath());
    play().mapId = 900;
    text().touchedObject = 33;
    play().fadeLevel = 255;
    EXPECT_EQ(CEvent001().Update(), 0);
    EXPECT_EQ(play().mapCells, nullptr);
    EXPECT_EQ(play().mapId, 906);
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(EventTest, AFailedWarpLoadInTheFieldFrameClosesTheGame) {
    TempFolder empty;
    platform::CopyText(system().runtime.dataRoot, kPathCapacity, empty.gamePath());
    play().mapId = 900;
    PlaceAt(33, 10, 10, 1);
    play().fadeLevel = 255;
    play().fadeOutRequest = 1;
    Frame();
    ASSERT_EQ(boxes.size(), 1u);
    // Object 33 is an exit on map 906 too, the map the failed warp left in mapId, so a frame that
    // still ran the events would attempt another load and add a second box.
    text().touchedObject = 33;
    Frame();
    EXPECT_EQ(boxes.size(), 1u) << "the load is not tried again while the game closes";
    platform::Message m;
    ASSERT_TRUE(platform::TakeMessage(m));
    EXPECT_EQ(m.kind, platform::MessageKind::Close);
    EXPECT_FALSE(platform::TakeMessage(m));
}

TEST_F(EventTest, ADoorOpensThenWarps) {
    play().mapId = 901;
    text().touchedObject = 38;
    FieldObjectPhase& door = scene().fieldObjects[38].phases[0];
    menu().messagePhase = 16;
    struct Step {
        int counter, frameMode, fadeOut;
    };
    // The counters are totals, not increments: between the second and third rows a single update
    // runs, and at that 14th one the frame mode falls from 2 to 0. The fade is requested at the
    // 29th.
    const Step steps[] = {{1, 2, 0}, {13, 2, 0}, {14, 0, 0}, {28, 0, 0}, {29, 0, 1}, {30, 0, 1}};
    int counter = 0;
    for (const Step& s : steps) {
        while (counter < s.counter) {
            CEvent001().Update();
            ++counter;
        }
        EXPECT_EQ(play().doorCounter, s.counter);
        EXPECT_EQ(door.frameMode, s.frameMode) << s.counter;
        EXPECT_EQ(play().fadeOutRequest, s.fadeOut) << s.counter;
        EXPECT_EQ(menu().messagePhase, 0);
    }
    // Update is called here without a field frame around it, so the fade has to be stepped by hand
    // until the door can warp.
    for (int k = 0; k < 60 && play().mapId == 901; ++k) {
        FullFade(game(), 1);
        CEvent001().Update();
    }
    EXPECT_EQ(play().mapId, 905);
    EXPECT_EQ(player().worldX, 1632);
    EXPECT_EQ(player().worldY, 1248);
    EXPECT_EQ(play().doorCounter, 0);
}

}  // namespace
