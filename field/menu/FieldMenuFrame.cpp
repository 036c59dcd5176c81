// CMenuVuDX::UpdateFieldMenu: one frame of the field menu in its fixed order: the pulse, the
// windows of the open screen and its confirmed action, the party upkeep, then the text.
#include <algorithm>
#include <cstdio>

#include "engine/Random.h"
#include "engine/render/TextureSlot.h"
#include "field/menu/CMenuVuDX.h"
#include "field/menu/FieldMenuParts.h"
#include "field/menu/FieldMenuText.h"
#include "field/menu/FieldMenuUpkeep.h"
#include "field/windows/SpriteDraw.h"

using fieldmenu::DrawSystemWord;
using fieldmenu::IsCommand;

namespace {

// "HP " takes 3 characters, each "%5d" takes 5 and the slash 1, so 3 + 5 + 1 + 5 = 14. Changing a
// format in DrawPartyWindowText means changing this too.
constexpr int kStatusLineShown = 14;
constexpr int kCurrencyWord = 11;

// A formatted line into a status-line slot (always ended within its 128 units).
void FormatStatusLine(char16_t* line, const char* format, int32_t value, int32_t maximum) {
    char text[kStatusLineWidth];
    // "%5d" pads but never cuts: 42 becomes three spaces and "42", so values up to 99999 keep the
    // line at 14 characters and the numbers in fixed columns.
    std::snprintf(text, sizeof text, format, value, maximum);
    int k = 0;
    for (; text[k] != '\0' && k < kStatusLineWidth - 1; ++k)
        line[k] = static_cast<char16_t>(text[k]);
    line[k] = u'\0';
}

// Keeps only the low byte of each unit and writes no terminator, since the count goes to
// DrawAsciiText. The count must not exceed kStatusLineWidth.
void DrawAsciiLine(const char16_t* line, int count, int x, int y) {
    char text[kStatusLineWidth];
    for (int k = 0; k < count; ++k) text[k] = static_cast<char>(line[k] & 0xFF);
    DrawAsciiText(text, count, x, y);
}

}  // namespace

// Returns false when SwapPartyOrderOnConfirm or SaveOnConfirm does. The frame then ends at once,
// without the item, magic and equipment actions, the party upkeep or the text.
bool CMenuVuDX::UpdateFieldMenu() {
    MenuState& menu = mapScene_->menuState;
    PlayState& play = mapScene_->playState;
    InputState& input = system_->input;
    AdvanceCursorPulse(play.cursorPulse, g_cursorPulseFalling);
    // The latch is dropped on a frame where Confirm is up, before the confirmed actions below look
    // at the input.
    if (!fieldmenu::ConfirmHeld(input)) input.buttonLatch &= ~fieldmenu::kConfirmLatch;
    // Runs before the windows are drawn, so the list and confirm window B already show the result
    // of a discard in this frame.
    DiscardOnConfirm();

    OpenStyledWindowFromCorner(16, 0, 176, 204, &menu.menuOpen);
    if (WindowPresent(menu.menuPhase)) {
        OpenCursorBar(24, 10 + 20 * menu.commandCursor, 158, 20, &menu.menuOpen);
    }
    OpenStyledWindowFromCorner(16, 204, 176, 516, &menu.menuOpen);

    if (WindowPresent(menu.subPhase)) {
        if (IsCommand(menu, FieldMenuCommand::QuitToTitle)) {
            DrawQuitWindow();
        } else {
            // Member blocks are 96 apart: memberCursor 2 puts the bar at y 214 + 192 = 406.
            OpenCursorBar(24, 214 + 96 * menu.memberCursor, 158, 88, &menu.subOpen);
            if (IsCommand(menu, FieldMenuCommand::RowToggle)) ToggleRowOnConfirm();
        }
    }
    if (WindowPresent(menu.listPhase)) {
        DrawItemOrMagicListWindows();
        if (IsCommand(menu, FieldMenuCommand::Equip)) {
            DrawEquipmentScreen();
        } else if (IsCommand(menu, FieldMenuCommand::Settings)) {
            UpdateSettingsScreen();
        } else if (IsCommand(menu, FieldMenuCommand::Status)) {
            for (int i = 0; i < kPartySlots; ++i) {
                // The columns touch: slot 1 starts at 480 and is 176 wide, so slot 2 starts at
                // 656.
                OpenStyledWindowFromCorner(304 + 176 * i, 0, 176, 720, &menu.listOpen);
            }
        } else if (IsCommand(menu, FieldMenuCommand::Order)) {
            OpenNarrowWindow(28, 218 + 96 * menu.rowCursor, 158, 88, &menu.listOpen);
            if (!SwapPartyOrderOnConfirm()) return false;
        } else if (IsCommand(menu, FieldMenuCommand::Save)) {
            DrawSaveScreen();
            if (!SaveOnConfirm()) return false;
        }
    }
    DrawItemConfirmWindows();
    GameRandom random;  // seeded afresh on every frame of the menu
    UseItemOnConfirm(random);
    CastMagicOnConfirm(random);
    if (IsCommand(menu, FieldMenuCommand::Equip)) ChangeEquipmentOnConfirm();
    // Comes after every action that may change the party or its members and before the text, which
    // reads the settled state.
    KeepPartyInOrder(*mapScene_);
    // While the open counter holds another value only the windows are drawn. The list and confirm
    // texts test their own counters for 8 in the same way.
    if (menu.menuOpen == 8) DrawFieldMenuText();
    return true;
}

void CMenuVuDX::DrawFieldMenuText() {
    const MenuState& menu = mapScene_->menuState;
    const PlayState& play = mapScene_->playState;
    const DataTables& d = mapScene_->dataTables;
    // Words 1 to 9 label the commands in cursor order, at the same 20 spacing as the command bar:
    // i = 0 is at y 8, i = 8 at y 168.
    for (int i = 0; i < 9; ++i) DrawSystemWord(d, i + 1, 52, 8 + 20 * i);
    DrawSystemWord(d, kCurrencyWord, 144, 692);
    DrawPartyWindowText();
    DrawItemsAndMagicText();
    // The quit choice is handled in the text pass, so it is reached only while menuOpen is 8.
    if (IsCommand(menu, FieldMenuCommand::QuitToTitle)) UpdateQuitChoice();
    if (IsCommand(menu, FieldMenuCommand::Save) && menu.listOpen == 8) {
        DrawSaveSlotSummaries();
        DrawSaveSlotPlayTimes();
    }
    if (IsCommand(menu, FieldMenuCommand::Status) && WindowPresent(menu.listPhase) &&
        menu.listOpen == 8) {
        DrawStatusScreen();
    }
    if (WindowPresent(menu.listPhase) && menu.listOpen == 8) {
        if (IsCommand(menu, FieldMenuCommand::Equip)) DrawEquipmentText();
        if (IsCommand(menu, FieldMenuCommand::Settings)) DrawSettingsText();
    }
    char gold[16];
    // Padding to eight characters keeps the last digit in the same column for amounts up to
    // 99999999.
    std::snprintf(gold, sizeof gold, "%8d", play.gold);
    DrawAsciiText(gold, 8, 62, 692);
}

void CMenuVuDX::DrawPartyWindowText() {
    PlayState& play = mapScene_->playState;
    const DataTables& d = mapScene_->dataTables;
    for (int i = 0; i < kPartySlots; ++i) {
        const int c = fieldmenu::MemberAt(play, i);
        if (c < 0) continue;
        char16_t(*lines)[kStatusLineWidth] = &play.battleStatusLines[3 * c + 1];
        if (play.absentFlags[c] == 0) {
            const CharacterRecord& r = mapScene_->characters[c];
            FormatStatusLine(lines[0], "HP %5d/%5d", r.hp, r.maxHp);
            FormatStatusLine(lines[1], "EN %5d/%5d", r.en, r.maxEn);
            FormatStatusLine(lines[2], "MP %5d/%5d", r.mp, r.maxMp);
            const int indent = r.backRow == 1 ? 20 : 0;
            DrawGlyphText(d.characterNames[c], d.characterNameLengths[c], 34 + indent,
                          216 + 96 * i);
        } else {
            // An absent member gets no name, and its stored lines are overwritten with spaces, so
            // no old numbers stay in the shared buffers.
            for (int k = 0; k < 3; ++k) {
                std::fill_n(lines[k], kStatusLineShown, u' ');
                lines[k][kStatusLineShown] = u'\0';
            }
        }
        for (int k = 0; k < 3; ++k) {
            DrawAsciiLine(lines[k], kStatusLineShown, 34, 236 + 20 * k + 96 * i);
        }
    }
}
