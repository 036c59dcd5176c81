// CMenuVuDX, the field menu's save screen and quit to the title.
#include <string>

#include "engine/audio/CXa2.h"
#include "field/menu/CMenuVuDX.h"
#include "field/menu/FieldMenuParts.h"
#include "field/windows/SpriteDraw.h"
#include "platform/MessageBox.h"
#include "state/CLoadFile.h"

using fieldmenu::Phase;

namespace {

constexpr int kSaveRows = 8;
constexpr int kSaveColumns = 2;

// From the confirmed quit until the reset.
bool g_quitToTitlePending = false;

}  // namespace

void CMenuVuDX::DrawSaveScreen() {
    MenuState& menu = mapScene_->menuState;
    for (int row = 0; row < kSaveRows; ++row) {
        // Eight rows of 90 fill a height of 720, with the two columns side by side at 304 and 744.
        OpenStyledWindowFromCorner(304, 90 * row, 440, 90, &menu.listOpen);
        OpenStyledWindowFromCorner(744, 90 * row, 440, 90, &menu.listOpen);
    }
    // The bar is inset by 4 and 5 from its window's corner: row 3, column 1 puts it at (748, 275)
    // inside the window at (744, 270).
    OpenCursorBar(308 + 440 * menu.columnCursor, 5 + 90 * menu.rowCursor, 430, 80, &menu.listOpen);
}

bool CMenuVuDX::SaveOnConfirm() {
    const MenuState& menu = mapScene_->menuState;
    InputState& input = system_->input;
    if (menu.listPhase != Phase(WindowPhase::Active) || !fieldmenu::ConfirmPress(input))
        return true;
    // One press writes once, whether or not the write succeeds.
    fieldmenu::ConsumeConfirm(input);
    audio_->PlayEffect(0);
    // Slots run left to right, then down: row 3, column 1 is slot 7, and the last place, row 7,
    // column 1, is slot 15.
    const int slot = menu.rowCursor * kSaveColumns + menu.columnCursor;
    // Out of range counts as nothing to do, not as a failure; false is returned only when a write
    // fails.
    if (slot < 0 || slot >= kSaveSlotCount) return true;
    // No separator is added between the folder and the file name.
    const std::u16string path = std::u16string(system_->runtime.programFolder) + SaveFileName(slot);
    if (!CLoadFile(system_, mapScene_).WriteSaveFile(path, slot)) {
        platform::ShowMessageBox(u"書き込みに失敗しました。", u"Error");
        return false;
    }
    return true;
}

void CMenuVuDX::DrawQuitWindow() {
    MenuState& menu = mapScene_->menuState;
    const int h = system_->screen.viewHeight;
    OpenStyledWindowFromCentre(851, h - 224, 200, 50, &menu.subOpen);
    // The bar moves 20 per choice, matching the two words drawn at h - 220 and h - 200 in
    // UpdateQuitChoice.
    OpenCursorBar(855, h - 220 + 20 * menu.memberCursor, 190, 20, &menu.subOpen);
}

void CMenuVuDX::UpdateQuitChoice() {
    const MenuState& menu = mapScene_->menuState;
    PlayState& play = mapScene_->playState;
    if (menu.subPhase == Phase(WindowPhase::Active)) play.yesNoAnswer = menu.memberCursor;
    // The same Confirm closes the quit window.
    if (fieldmenu::ConfirmHeld(system_->input) && menu.memberCursor == 1) {
        play.yesNoAnswer = 1;
        // The reset itself waits: this flag and the fade-out request are set together, and
        // FinishQuitToTitle acts on the flag once the fade is complete.
        g_quitToTitlePending = true;
        play.fadeOutRequest = 1;
        play.fadeInRequest = 0;
    }
    if (menu.subPhase == Phase(WindowPhase::Opened) ||
        menu.subPhase == Phase(WindowPhase::Active)) {
        const DataTables& d = mapScene_->dataTables;
        const int h = system_->screen.viewHeight;
        DrawGlyphText(d.systemWords[15], d.systemWordLengths[15], 855, h - 220);
        DrawGlyphText(d.systemWords[16], d.systemWordLengths[16], 855, h - 200);
    }
}

void CMenuVuDX::FinishQuitToTitle() {
    // The level must be exactly 255; until then each call returns and the flag stays set.
    if (!g_quitToTitlePending || mapScene_->playState.fadeLevel != 255) return;
    // Cleared before the reset, so one confirmed quit resets once.
    g_quitToTitlePending = false;
    ResetGame(0);
}
