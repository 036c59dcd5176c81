// The yes/no window: its phases beside a question's last page, the row and its repeat.
#include <gtest/gtest.h>

#include "engine/System.h"
#include "field/FieldFixture.h"
#include "field/menu/CMenuVuDX.h"

namespace {

// Buttons and directions go to separate bit fields, so Confirm and Up can both be 1.
constexpr int kConfirm = 1, kCancel = 2, kUp = 1, kDown = 2;

class YesNoWindow : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        system().screen.viewHeight = 720;
        // The state at a question's last page: message window Active (4), its text typed, the
        // yes/no window about to open (1).
        scene().menuState.messagePhase = 4;
        scene().menuState.subPhase = 1;
        scene().dataTables.messageTextState.pageComplete = 1;
        for (int32_t& c : scene().menuState.repeatCounters) c = 48;
    }
    MenuState& menu() { return scene().menuState; }
    void Frame(int buttons = 0, int directions = 0) {
        system().input.buttonBits = buttons;
        system().input.directionBits = directions;
        CMenuVuDX().UpdateYesNoWindow();
    }
    void Open() {
        // Frames without keys: the phase leaves 2 only after a release, so an idle frame is needed
        // after the opening.
        for (int k = 0; k < 20 && menu().subPhase != 4; ++k) Frame();
        ASSERT_EQ(menu().subPhase, 4);
    }
};

TEST_F(YesNoWindow, OpensOnceThePageIsTypedAndStartsOnTheUpperRow) {
    scene().dataTables.messageTextState.pageComplete = 0;
    Frame();
    EXPECT_EQ(menu().subOpen, 0) << "waits for the page";
    scene().dataTables.messageTextState.pageComplete = 1;
    for (int k = 0; k < 9; ++k) Frame(kConfirm);
    EXPECT_EQ(menu().subPhase, 2);
    EXPECT_EQ(menu().subOpen, 8);
    Frame(kConfirm);
    EXPECT_EQ(menu().subPhase, 2) << "the opening press is still held";
    Frame();
    EXPECT_EQ(menu().subPhase, 4);
    EXPECT_EQ(play().yesNoAnswer, 0);
}

TEST_F(YesNoWindow, RowsWrapAndCancelConfirmsTheRowUnderTheCursor) {
    Open();
    Frame(0, kUp);
    EXPECT_EQ(play().yesNoAnswer, 1) << "up from the upper row wraps";
    // A frame with no key between presses makes the next one a new press rather than a held
    // repeat.
    Frame();
    Frame(0, kDown);
    EXPECT_EQ(play().yesNoAnswer, 0) << "down from the lower row wraps";
    Frame();
    Frame(0, kDown);
    // The cursor is on row 1 here, so Cancel gives 1 as Confirm would; it has no answer of its
    // own.
    Frame(kCancel);
    EXPECT_EQ(menu().subPhase, 8);
    EXPECT_EQ(play().yesNoAnswer, 1);
    for (int k = 0; k < 9; ++k) Frame(kCancel);
    EXPECT_EQ(menu().subPhase, 16);
    EXPECT_EQ(menu().memberCursor, 0) << "the next question starts on the upper row";
    Frame(kCancel);
    EXPECT_EQ(menu().subPhase, 16);
    Frame();
    EXPECT_EQ(menu().subPhase, 0);
}

TEST_F(YesNoWindow, AHeldKeyRepeatsEveryThirdFrameAfterTheDelay) {
    Open();
    std::vector<int> moves;
    int row = menu().memberCursor;
    for (int k = 0; k < 60; ++k) {
        Frame(0, kDown);
        // With two rows every move changes the row, so comparing with the last frame finds each
        // repeat.
        if (menu().memberCursor != row) moves.push_back(k);
        row = menu().memberCursor;
    }
    ASSERT_GE(moves.size(), 3u);
    EXPECT_EQ(moves[0], 0);
    EXPECT_GT(moves[1], 40);
    EXPECT_EQ(moves[2] - moves[1], 3);
}

TEST_F(YesNoWindow, ACommandCursorOfSevenHoldsTheRow) {
    Open();
    menu().commandCursor = 7;
    // Without the 7 this fresh press would go to row 1.
    Frame(0, kDown);
    EXPECT_EQ(menu().memberCursor, 0);
}

}  // namespace
