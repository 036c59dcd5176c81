// The field menu's party screens: the row toggle, the order swap and the status screen.
#include <cstdio>

#include "engine/audio/CXa2.h"
#include "engine/render/CReSur.h"
#include "engine/render/TextureSlot.h"
#include "field/CMenuVuDX.h"
#include "field/FieldMenuParts.h"
#include "field/SpriteDraw.h"

using fieldmenu::Phase;

namespace {

constexpr int kStatusIconCount = 6;  // Poison .. Silence; Down has no icon
// The stat names are consecutive entries of systemWords, 45 to 55, in the same order as the
// `stats` array in DrawStatusColumn; a change to one needs the same change to the other.
constexpr int kFirstStatWord = 45;
constexpr int kStatCount = 11;

// `count` is passed on in place of the real text length, so the format must pad to at least that
// many characters: "Exp %12d" gives 4 + 12 = 16.
void DrawNumber(const char* format, int32_t value, int count, int x, int y) {
    char text[32];
    std::snprintf(text, sizeof text, format, value);
    DrawAsciiText(text, count, x, y);
}

void DrawPair(const char* format, int32_t value, int32_t maximum, int x, int y) {
    char text[48];
    std::snprintf(text, sizeof text, format, value, maximum);
    DrawAsciiText(text, 16, x, y);
}

}  // namespace

void CMenuVuDX::ToggleRowOnConfirm() {
    MenuState& menu = mapScene_->menuState;
    InputState& input = system_->input;
    if (menu.subPhase != Phase(WindowPhase::Active) || !fieldmenu::ConfirmPress(input)) return;
    // An empty place makes no sound and leaves the press unconsumed.
    if (!fieldmenu::SlotPresent(mapScene_->playState, menu.memberCursor)) return;
    audio_->PlayEffect(0);
    CharacterRecord& c =
        mapScene_->characters[fieldmenu::MemberAt(mapScene_->playState, menu.memberCursor)];
    // Any nonzero value counts as the back row and returns to 0.
    c.backRow = c.backRow == 0 ? 1 : 0;
    fieldmenu::ConsumeConfirm(input);
}

// False means only that the leader's sheet failed to load; a frame with nothing to swap also
// returns true.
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
    // Only the ids change places. The records in `characters` stay under their own id, so stats,
    // equipment and learned magic need no move.
    std::swap(play.partyMembers[first], play.partyMembers[second]);
    // Taken before the reload: a failing sheet is reported once, not swapped back and forth.
    fieldmenu::ConsumeConfirm(input);
    // Reloaded after every swap, whichever places took part. On failure the swap stands and both
    // windows keep their phase.
    if (!CReSur().ReloadLeaderSprite()) return false;
    // The swap uses two windows, one for each chosen place, and a finished swap closes them
    // together.
    menu.subPhase = Phase(WindowPhase::Closing);
    menu.listPhase = Phase(WindowPhase::Closing);
    return true;
}

void CMenuVuDX::DrawStatusScreen() {
    const PlayState& play = mapScene_->playState;
    for (int i = 0; i < kPartySlots; ++i) {
        // The column follows the party place, not the number of members drawn, so an empty place
        // leaves a gap and the others keep their position.
        if (fieldmenu::SlotPresent(play, i)) DrawStatusColumn(i, fieldmenu::MemberAt(play, i));
    }
}

void CMenuVuDX::DrawStatusColumn(int i, int id) {
    const DataTables& d = mapScene_->dataTables;
    const CharacterRecord& c = mapScene_->characters[id];
    const int left = 304 + 176 * i;
    DrawGlyphText(d.characterNames[id], d.characterNameLengths[id], left + 16, 8);
    DrawNumber("Level   %8d", c.level, 16, left + 8, 64);
    DrawNumber("Exp %12d", c.exp, 16, left + 8, 84);
    DrawNumber("ExpNext %8d", c.expToNext, 16, left + 8, 104);
    DrawPair("HP   %5d/%5d", c.hp, c.maxHp, left + 8, 144);
    DrawPair("EN   %5d/%5d", c.en, c.maxEn, left + 8, 164);
    DrawPair("MP   %5d/%5d", c.mp, c.maxMp, left + 8, 184);
    // Faces lie eight to a row in cells of 32 x 80 and are drawn at three times that size. Id 10
    // reads from x = 64, y = 80.
    DrawQuad(TextureSlot::Faces, 348 + 174 * i, 228, 96, 240, (id % 8) * 32, (id / 8) * 80, 32, 80);
    for (int k = 0; k < kStatusIconCount; ++k) {
        if (c.status[k] == 0) continue;
        // Each status has its own fixed place, so icons do not close up when an earlier one is
        // absent: k = 2 is drawn at left + 58 from source x = 128.
        DrawQuad(TextureSlot::UiCells, left + 2 + 28 * k, 262, 32, 32, 96 + 16 * k, 0, 16, 16);
    }
    const int32_t stats[kStatCount] = {c.growth[0],    c.growth[1],    c.growth[2],   c.growth[3],
                                       c.attack,       c.defence,      c.hitRate,     c.evasion,
                                       c.magicHitRate, c.magicEvasion, c.criticalRate};
    for (int j = 0; j < kStatCount; ++j) {
        const int word = kFirstStatWord + j;
        DrawGlyphText(d.systemWords[word], d.systemWordLengths[word], left + 16, 468 + 20 * j);
        // The first six values are plain numbers and the rest, from hitRate on, are percentages.
        // Both formats fill eight characters, "%7d%%" with seven for the number and one for the
        // sign, so the columns line up.
        DrawNumber(j < 6 ? "%8d" : "%7d%%", stats[j], 8, left + 84, 468 + 20 * j);
    }
}
