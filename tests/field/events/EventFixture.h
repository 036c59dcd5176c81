// Field events through the real field frame on a small fixture map: keys held per frame,
// messages read to their end, answers chosen.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/System.h"
#include "field/FieldFixture.h"
#include "field/events/CEvent001.h"
#include "field/menu/CMenuVuDX.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "support/PlatformMessages.h"
#include "support/TempFolder.h"

inline constexpr int kConfirmKey = 1;
inline constexpr int kDownKey = 2;

class EventTest : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        // A field frame of an earlier test may have asked the game to close.
        DrainPlatformMessages();
        platform::SetMessageBoxSink([this](std::u16string_view text, std::u16string_view title) {
            boxes.push_back(platform::ToUtf8(title) + "|" + platform::ToUtf8(text));
        });
        platform::CopyText(system().runtime.dataRoot, kPathCapacity,
                           platform::GamePathFromHost(TAVIN_GAME_DIR "/data/"));
        CEvent001::ClearLatches();
        messagePageStep = 0;
        system().screen.viewWidth = 1248;
        system().screen.viewHeight = 720;
        MakeMap(30, 20, 10, 10);
        play().playerControlEnabled = 1;
        play().eventStepLengthShort = 30;
        play().eventStepLengthLong = 51;
        player().facing = 0;  // up
        for (int n = 0; n < 100; ++n) SetText(n, n);
    }
    void TearDown() override {
        platform::SetMessageBoxSink(nullptr);
        FieldTest::TearDown();
    }
    // Block n: one short page whose first line names it.
    void SetText(int n, int tag) {
        const std::u16string text =
            u"000000" + platform::FromUtf8(std::to_string(tag)) + u"\r\na\r\nb\r\nc\r\nd\r\n";
        TextBlock& b = scene().dataTables.talkTexts[n];
        b = {};
        text.copy(b.text, text.size());
    }
    // Object i as a talker standing just above the player, its event enabled.
    FieldObject& Talker(int i) {
        FieldObject& o = PlaceAt(i, 10, 9);
        o.phases[0].eventEnabled = 1;
        return o;
    }
    void Frame(int buttons = 0, int directions = 0) {
        system().input.buttonBits = buttons;
        system().input.directionBits = directions;
        game().FieldFrame();
        system().input.buttonBits = system().input.directionBits = 0;
    }
    void Frames(int n, int buttons = 0) {
        for (int k = 0; k < n; ++k) Frame(buttons);
    }
    MenuState& menu() { return scene().menuState; }
    MessageTextState& text() { return scene().dataTables.messageTextState; }
    // The talk block on screen when its page completes.
    int ShownMessage() const {
        return g_game->mapScene->dataTables.messageTextState.talkTextNumber;
    }
    // Confirm on every complete page (a press, then a release) until the window closes;
    // the message numbers shown, in order.
    std::vector<int> ReadMessage() {
        std::vector<int> shown;
        bool pressed = false;
        for (int k = 0; k < 2000; ++k) {
            const int phase = menu().messagePhase;
            if (phase == 8 || phase == 16 || (phase == 0 && !shown.empty())) break;
            const bool press = !pressed && phase == 4 && text().pageComplete == 1;
            if (press && (shown.empty() || shown.back() != text().talkTextNumber)) {
                shown.push_back(text().talkTextNumber);
            }
            Frame(press ? kConfirmKey : 0);
            pressed = press;
        }
        return shown;
    }
    // Waits for the question's rows, moves to `row` and confirms it.
    void Answer(int row) {
        for (int k = 0; k < 400 && menu().subPhase != 4; ++k) Frame();
        ASSERT_EQ(menu().subPhase, 4);
        if (row == 1) {
            Frame(0, kDownKey);
            Frame();
        }
        Frame(kConfirmKey);
    }
    // The closing window's frames with the keys given, until it is Finished or Closed.
    void FinishMessage(int buttons = 0) {
        for (int k = 0; k < 50 && menu().messagePhase != 16 && menu().messagePhase != 0; ++k) {
            Frame(buttons);
        }
    }
    // Until the window is closed and the keys are up.
    void CloseWindow() {
        Frame();
        for (int k = 0; k < 50 && menu().messagePhase != 0; ++k) Frame();
    }

    std::vector<std::string> boxes;
};
