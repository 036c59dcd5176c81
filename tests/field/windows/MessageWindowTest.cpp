// The message window's phases, typing and paging, frame by frame.
#include <gtest/gtest.h>

#include <string>

#include "engine/System.h"
#include "engine/render/CDx_Gr.h"
#include "field/FieldFixture.h"
#include "field/menu/CMenuVuDX.h"

namespace {

constexpr int kConfirm = 1, kCancel = 2;
// Phases run in this order, one bit each, and after the last the phase returns to 0 once no key is
// down. The yes/no window's subPhase takes the same values.
constexpr int kOpening = 1, kOpened = 2, kActive = 4, kClosing = 8, kFinished = 16;

// A page: the block's six hidden leading characters, the speaker line and four more lines.
const std::u16string kPage = u"012345名前\r\nあいう\r\nえお\r\nか\r\nき\r\n";
// Counted after the six hidden characters, with CR and LF as characters of their own: 4 for the
// speaker line, then 5, 4, 3 and 3, which makes 19.
constexpr int kPageLength = 19;  // characters shown until the fifth line break

class MessageWindow : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        MakeMap(30, 20, 10, 5);
        system().screen.viewWidth = 1248;
        system().screen.viewHeight = 720;
        player().screenY = 300;
        for (int n = 10; n < 14; ++n) SetText(n, kPage);
        messagePageStep = 0;
    }
    void SetText(int n, const std::u16string& text) {
        TextBlock& b = scene().dataTables.talkTexts[n];
        // Zeroing first drops the tail of a longer earlier text and leaves the terminator that
        // copy() does not write. The text must be shorter than the block.
        b = {};
        text.copy(b.text, text.size());
    }
    MenuState& menu() { return scene().menuState; }
    MessageTextState& text() { return scene().dataTables.messageTextState; }
    // One frame as a field event and the field frame run it.
    void Frame(int buttons, int pages = 1, int hasChoice = 0, int autoClose = 0) {
        system().input.buttonBits = buttons;
        game().graphics->ClearSprites();
        CMenuVuDX().StepMessageWindow(10, pages, hasChoice, autoClose);
        if (menu().messagePhase >= 1 && menu().messagePhase <= 16) CMenuVuDX().DrawTalkWindow();
    }
    // Frames with the keys until the phase is `phase`; how many it took.
    int Until(int phase, int buttons, int pages = 1, int hasChoice = 0) {
        int n = 0;
        // The limit of 400 ends a wait for a phase that is not reached; the caller then gets 400.
        // A phase that already holds gives 0 frames.
        while (menu().messagePhase != phase && n < 400) {
            Frame(buttons, pages, hasChoice);
            ++n;
        }
        return n;
    }
};

TEST_F(MessageWindow, OnePageTypesThenClosesOnThePressAfterCompletion) {
    menu().messagePhase = kOpening;
    // Opening: nine frames, the counter 1..8 and then Opened; the opening press held.
    EXPECT_EQ(Until(kOpened, kConfirm), 9);
    EXPECT_EQ(menu().menuOpen, 8);
    EXPECT_EQ(menu().menuPhase, -1);
    EXPECT_EQ(menu().shopPhase, -1);
    EXPECT_EQ(text().talkInProgress, 1);
    Frame(kConfirm);
    EXPECT_EQ(menu().messagePhase, kOpened) << "held from the opening press";
    // Frame by frame: typing, a press while typing does nothing, the press after closes.
    struct Step {
        int buttons, phase, shown, complete;
    };
    // The first Active frame already shows 3 characters, so typing starts before that phase; after
    // it one character comes per frame, and the press in the third step neither completes nor
    // closes the page.
    const Step steps[] = {
        {0, kActive, 3, 0},
        {0, kActive, 4, 0},
        {kConfirm, kActive, 5, 0},
        {0, kActive, 6, 0},
    };
    for (const Step& s : steps) {
        Frame(s.buttons);
        EXPECT_EQ(menu().messagePhase, s.phase);
        EXPECT_EQ(text().shownCount, s.shown);
        EXPECT_EQ(text().pageComplete, s.complete);
    }
    while (text().pageComplete == 0) Frame(0);
    // The count stops at the last character's index: 18 for 19 characters.
    EXPECT_EQ(text().shownCount, kPageLength - 1);
    EXPECT_EQ(std::u16string(scene().dataTables.messageText, kPageLength), kPage.substr(6));
    Frame(kConfirm);
    EXPECT_EQ(menu().messagePhase, kClosing);
    EXPECT_EQ(Until(kFinished, kConfirm), 9);
    EXPECT_EQ(menu().menuOpen, 0);
    EXPECT_EQ(menu().menuPhase, 0);
    EXPECT_EQ(menu().shopPhase, 0);
    EXPECT_EQ(text().talkInProgress, 0);
    Frame(kCancel);
    EXPECT_EQ(menu().messagePhase, kFinished) << "closes only once the keys are up";
    Frame(0);
    EXPECT_EQ(menu().messagePhase, 0);
}

TEST_F(MessageWindow, EachPageTurnNeedsAPressAndARelease) {
    menu().messagePhase = kOpening;
    Until(kActive, 0, 3);
    for (int page = 0; page < 3; ++page) {
        EXPECT_EQ(text().talkTextNumber, 10 + page);
        EXPECT_EQ(text().pagesLeft, 3 - page);
        while (text().pageComplete == 0) Frame(0, 3);
        // Holding the key turns one page; the next page types under the held key.
        for (int k = 0; k < 30; ++k) Frame(kConfirm, 3);
        // On the last page the held press closes instead: one frame to Closing and nine to
        // Finished fit into the 30, and the key still down keeps the phase there.
        if (page == 2) break;
        EXPECT_EQ(text().talkTextNumber, 11 + page);
        EXPECT_EQ(menu().messagePhase, kActive);
        EXPECT_EQ(text().pageComplete, 1) << "typed while held";
        Frame(0, 3);
        // The step counts two for each turned page, the press and its release: 2 after the first,
        // 4 after the second.
        EXPECT_EQ(messagePageStep, 2 * page + 2);
    }
    EXPECT_EQ(menu().messagePhase, kFinished);
}

TEST_F(MessageWindow, AQuestionClosesOnlyOnceTheYesNoWindowIsActive) {
    menu().messagePhase = kOpening;
    Until(kActive, 0, 1, 1);
    while (text().pageComplete == 0) Frame(0, 1, 1);
    // With hasChoice set, Confirm alone does not close the page while the yes/no window is closed
    // (0), opening (1) or waiting for the key's release (2).
    for (int sub : {0, 1, 2}) {
        menu().subPhase = sub;
        Frame(kConfirm, 1, 1);
        EXPECT_EQ(menu().messagePhase, kActive) << sub;
    }
    menu().subPhase = 8;  // the same press has closed the yes/no window
    Frame(kConfirm, 1, 1);
    EXPECT_EQ(menu().messagePhase, kClosing);
}

// Auto-close skips the nine-frame closing: the counter and talkInProgress are cleared on the press
// itself, and the next call finishes. Unlike the normal path, releasing the keys does not return
// the phase to 0.
TEST_F(MessageWindow, AutoCloseFinishesOnTheNextCall) {
    menu().messagePhase = kOpening;
    while (menu().messagePhase != kActive) Frame(0, 1, 0, 1);
    while (text().pageComplete == 0) Frame(0, 1, 0, 1);
    Frame(kConfirm, 1, 0, 1);
    EXPECT_EQ(menu().messagePhase, kClosing);
    EXPECT_EQ(menu().menuOpen, 0);
    EXPECT_EQ(text().talkInProgress, 0);
    Frame(kConfirm, 1, 0, 1);
    EXPECT_EQ(menu().messagePhase, kFinished);
    Frame(0, 1, 0, 1);
    EXPECT_EQ(menu().messagePhase, kFinished) << "an auto-closed window is closed by the field";
}

TEST_F(MessageWindow, WindowTextAndMarkerPlaces) {
    struct Case {
        int playerScreenY, windowTop, markerY;
    };
    // The window is 144 high: its top is at 576 for the lower place and 0 for the upper. The
    // marker sits 130 below the top in both, 576 + 130 = 706.
    const Case cases[] = {{300, 720 - 144, 720 - 14}, {600, 0, 130}};
    for (const Case& c : cases) {
        player().screenY = c.playerScreenY;
        menu() = {};
        text() = {};
        menu().messagePhase = kOpening;
        Until(kActive, 0);
        while (text().pageComplete == 0) Frame(0);
        text().markerBlink = 0;
        Frame(0);
        bool speaker = false, body = false, marker = false;
        for (const DrawnSprite& s : Drawn()) {
            // Each character has its own slot, in text order; the first belongs to the speaker
            // line, drawn in its own colour.
            if (s.slot == TextureSlot::MessageGlyphs) {
                EXPECT_EQ(s.x, 36);
                EXPECT_EQ(s.y, c.windowTop + 6);
                EXPECT_EQ(s.colour, 0xFF00FFFFu);
                speaker = true;
            }
            // The speaker line fills slots 0 to 3 (two characters, CR and LF), so slot 4 is the
            // first character of the next line, 25 pixels lower.
            if (s.slot == TextureSlot::MessageGlyphs + 4) {  // line 1, column 0
                EXPECT_EQ(s.x, 36);
                EXPECT_EQ(s.y, c.windowTop + 31);
                EXPECT_EQ(s.colour, 0xFFFFFFFFu);
                body = true;
            }
            if (s.width == 25 && s.height == 12) {
                EXPECT_EQ(s.x, 1248 / 2 + 16);
                EXPECT_EQ(s.y, c.markerY);
                marker = true;
            }
        }
        EXPECT_TRUE(speaker && body) << c.playerScreenY;
        EXPECT_EQ(marker, scene().dataTables.systemWordLengths[12] > 0);
    }
}

TEST_F(MessageWindow, MarkerBlinksEighteenOfFortyEightFramesOff) {
    scene().dataTables.systemWords[12][0] = u'▼';
    scene().dataTables.systemWordLengths[12] = 1;
    int shown = 0;
    for (int k = 0; k < 48; ++k) {
        game().graphics->ClearSprites();
        CMenuVuDX().DrawNextPageMarker(1);
        const auto drawn = Drawn();
        if (drawn.empty()) continue;
        ++shown;
        const int m = k;
        // The offset grows by one every six frames up to 4, then would fall from 3 at frame 30:
        // frame 13 gives 50 + 2 = 52.
        EXPECT_EQ(drawn[0].y, 50 + (m < 30 ? m / 6 : 8 - m / 6)) << k;
    }
    EXPECT_EQ(shown, 30);
}

TEST_F(MessageWindow, RetypeShowsTheWholePageAtOnceAndOnlyOnce) {
    menu().messagePhase = kOpening;
    Until(kActive, 0);
    Frame(0);
    text().retypeWholePage = 1;
    Frame(0);
    EXPECT_EQ(text().pageComplete, 1);
    EXPECT_EQ(text().retypeWholePage, 0);
    int glyphs = 0;
    // Line breaks take sprites too: 9 visible characters and 10 CR or LF make the 19.
    for (const DrawnSprite& s : Drawn()) glyphs += s.slot >= TextureSlot::MessageGlyphs;
    EXPECT_EQ(glyphs, kPageLength);
}

TEST_F(MessageWindow, ABlockWithoutFiveLineBreaksStopsAtItsEnd) {
    std::u16string longText(800, u'あ');
    SetText(10, longText);
    menu().messagePhase = kOpening;
    Until(kActive, 0);
    // At one character a frame, 900 frames are more than the 800 characters need, so the loop ends
    // by itself even if the page does not complete.
    for (int k = 0; k < 900 && text().pageComplete == 0; ++k) Frame(0);
    EXPECT_EQ(text().pageComplete, 1);
    EXPECT_LT(text().shownCount, 800);
    text().talkTextNumber = 99999;  // out of the table
    CMenuVuDX().ResetMessageText();
    Frame(0);
    EXPECT_EQ(text().pageComplete, 1);
}

TEST_F(MessageWindow, TalkersTurnTowardEachOther) {
    struct Case {
        int dx, dy, player, partner;
    };
    // dx and dy are the partner's offset from the player. The two facings are opposite directions,
    // such as 70 and 30; on the same cell neither turns and both keep the preset 99.
    const Case cases[] = {{1, 1, 70, 30},  {-1, -1, 30, 70}, {1, -1, 60, 40},
                          {-1, 1, 40, 60}, {0, 1, 10, 0},    {0, -1, 0, 10},
                          {1, 0, 50, 20},  {-1, 0, 20, 50},  {0, 0, 99, 99}};
    for (const Case& c : cases) {
        FieldObject& t = PlaceAt(3, 10 + c.dx, 5 + c.dy);
        t.phases[0].turnToTalker = 1;
        t.facing = 99;
        player().facing = 99;
        text().touchedObject = 3;
        CMenuVuDX().FaceEachOther();
        EXPECT_EQ(player().facing, c.player) << c.dx << "," << c.dy;
        EXPECT_EQ(t.facing, c.partner) << c.dx << "," << c.dy;
    }
    scene().fieldObjects[3].phases[0].turnToTalker = 0;
    scene().fieldObjects[3].facing = 99;
    CMenuVuDX().FaceEachOther();
    EXPECT_EQ(scene().fieldObjects[3].facing, 99);
}

TEST_F(MessageWindow, DescriptionRetypesWhenTheEntryChanges) {
    TextBlock& a = scene().dataTables.itemTexts[6];
    const std::u16string item = u"012345薬草\r\n";
    item.copy(a.text, item.size());
    DataTables& d = scene().dataTables;
    // The text number is the item id plus one: id 5 shows text 6, id 7 text 8.
    d.inventory[0].itemId = 5;
    d.inventory[1].itemId = 7;
    d.inventoryCount = 2;
    menu().menuOpen = 8;
    CMenuVuDX().DrawDescriptionWindow(0, 0, 0);
    EXPECT_EQ(text().descriptionTextNumber, 6);
    EXPECT_EQ(text().shownDescriptionNumber, 6);
    for (int k = 0; k < 3; ++k) CMenuVuDX().DrawDescriptionWindow(0, 0, 0);
    EXPECT_EQ(text().shownCount, 4);
    for (const DrawnSprite& s : Drawn()) {
        if (s.slot >= TextureSlot::MessageGlyphs) {
            EXPECT_EQ(s.colour, 0xFFFFFFFFu);
        }
    }
    // columnCursor selects the second inventory entry and moves the window 288 to the right, with
    // the text at the same 36 and 6 inside it.
    menu().columnCursor = 1;
    game().graphics->ClearSprites();
    CMenuVuDX().DrawDescriptionWindow(0, 0, 0);
    EXPECT_EQ(text().descriptionTextNumber, 8);
    EXPECT_EQ(text().shownCount, 1) << "the new text types from its start in the same frame";
    const auto drawn = Drawn();
    ASSERT_FALSE(drawn.empty());
    EXPECT_EQ(drawn[0].x, 288 + 36);
    EXPECT_EQ(drawn[0].y, 6);
}

}  // namespace
