// CMenuVuDX, the field menu's party screens: the row toggle, the order swap and the status screen.
#include "engine/audio/CXa2.h"
#include "engine/render/CReSur.h"
#include "engine/render/TextureSlot.h"
#include "field/menu/CMenuVuDX.h"
#include "field/menu/FieldMenuParts.h"
#include "field/menu/FieldMenuText.h"
#include "field/windows/SpriteDraw.h"

using fieldmenu::Phase;

void CMenuVuDX::ToggleRowOnConfirm() {
    MenuState& menu = mapScene_->menuState;
    InputState& input = system_->input;
    if (menu.subPhase != Phase(WindowPhase::Active) || !fieldmenu::ConfirmPress(input)) return;
    // A present slot guarantees an id of 0 or more, so the MemberAt result below can be used as an
    // index. On an absent slot the press stays unconsumed and no sound plays.
    if (!fieldmenu::SlotPresent(mapScene_->playState, menu.memberCursor)) return;
    audio_->PlayEffect(0);
    CharacterRecord& c =
        mapScene_->characters[fieldmenu::MemberAt(mapScene_->playState, menu.memberCursor)];
    // Any non-zero value counts as set and becomes 0.
    c.backRow = c.backRow == 0 ? 1 : 0;
    fieldmenu::ConsumeConfirm(input);
}

bool CMenuVuDX::SwapPartyOrderOnConfirm() {
    MenuState& menu = mapScene_->menuState;
    PlayState& play = mapScene_->playState;
    InputState& input = system_->input;
    if (menu.listPhase != Phase(WindowPhase::Active) || !fieldmenu::ConfirmPress(input))
        return true;
    const int32_t first = menu.memberCursor;
    const int32_t second = menu.rowCursor;
    // The same place twice leaves the press for others.
    if (first == second || first < 0 || first >= kPartySlots || second < 0 ||
        second >= kPartySlots) {
        return true;
    }
    // Only the ids in the two slots change places; the character records stay where they are. An
    // absent member can be moved too, since only the slot range was checked.
    std::swap(play.partyMembers[first], play.partyMembers[second]);
    // Taken before the reload: a failing sheet is reported once, not swapped back and forth.
    fieldmenu::ConsumeConfirm(input);
    // On failure the swap stays in place and neither window is told to close.
    if (!CReSur().ReloadLeaderSprite()) return false;
    menu.subPhase = Phase(WindowPhase::Closing);
    menu.listPhase = Phase(WindowPhase::Closing);
    return true;
}

void CMenuVuDX::DrawStatusScreen() {
    const PlayState& play = mapScene_->playState;
    for (int i = 0; i < kPartySlots; ++i) {
        // A column's position follows its slot, so an absent member leaves a gap.
        if (fieldmenu::SlotPresent(play, i)) DrawStatusColumn(i, fieldmenu::MemberAt(play, i));
    }
}

void CMenuVuDX::DrawStatusColumn(int i, int id) {
    const DataTables& d = mapScene_->dataTables;
    const CharacterRecord& c = mapScene_->characters[id];
    const int left = 304 + 176 * i;
    DrawGlyphText(d.characterNames[id], d.characterNameLengths[id], left + 16, 8);
    fieldmenu::DrawMemberValues(c, left + 8, 64);
    // The face sheet holds 8 faces a row, each 32 by 80, drawn at three times that size. Id 10
    // gives column 2 and row 1, so its source corner is (64, 80).
    DrawQuad(TextureSlot::Faces, 348 + 174 * i, 228, 96, 240, (id % 8) * 32, (id / 8) * 80, 32, 80);
    fieldmenu::DrawStatusIcons(c, left + 2, 262);
    fieldmenu::DrawStatistics(d, c, left + 16, left + 84, 468);
}
