// CMenuVuDXBtl: drawing the battle menu: the enemy and party windows along the bottom, the
// command window over their seam, the magic or item list over the party window, and the
// results dialogue's prompt.
#include <cstdio>

#include "battle/BattleSceneEntity.h"
#include "battle/menu/CMenuVuDXBtl.h"
#include "battle/results/BattleResultsDialogue.h"
#include "engine/System.h"
#include "engine/render/GlyphCell.h"
#include "engine/render/TextureSlot.h"
#include "field/windows/ListIcons.h"
#include "field/windows/SpriteDraw.h"
#include "state/MapSceneEntity.h"
#include "state/PossessionOrder.h"

namespace {

constexpr uint32_t kGrey = 0xFF9F9F9F;
constexpr uint32_t kClearWhite = 0x00FFFFFF;
constexpr int kPromptWord = 12;
constexpr int kFirstCommandWord = 29;

// Kept between frames beside the pulse value in PlayState, as AdvanceCursorPulse is given both.
bool g_battlePulseFalling = false;

// Table lengths pass through here before drawing, so a negative one draws nothing and one that is
// too long stops at the name's width.
int Clamped(int32_t length, int width) { return length < 0 ? 0 : length > width ? width : length; }

// ASCII cells from the low byte of each unit.
template <typename Char>
void DrawAscii(const Char* text, int count, int x, int y, uint32_t colour = kOpaqueWhite) {
    // Exactly count cells are drawn, with no stop at a terminator, so the text must hold that
    // many. Cells are 16 wide but set 10 apart, so neighbours overlap. 'A' (65) is column 1, row
    // 4, source 16, 128.
    for (int k = 0; k < count; ++k) {
        const int b = static_cast<int>(text[k]) & 0xFF;
        DrawQuad(TextureSlot::AsciiFont, x + 10 * k, y, 16, 32, 16 * (b % 16), 32 * (b / 16), 16,
                 32, colour);
    }
}

// "%2d", or two spaces when blank.
void DrawTwoDigits(int32_t value, bool blank, int x, int y, uint32_t colour) {
    char text[16] = "  ";
    // Only two cells are drawn: 5 is padded to the right-hand one, and a number above 99 would
    // show just its first two digits.
    if (!blank) std::snprintf(text, sizeof text, "%2d", value);
    DrawAscii(text, 2, x, y, colour);
}

}  // namespace

// Later calls draw over earlier ones, so the two base windows come first and the command and list
// windows follow the names.
int CMenuVuDXBtl::DrawBattleMenu() {
    PlayState& play = Play();
    const int h = Height();
    AdvanceCursorPulse(play.cursorPulse, g_battlePulseFalling);
    DrawStyledWindow(0, h - 144, 448, 144);
    DrawStyledWindow(448, h - 144, 832, 144);
    if (battleScene_->outcomeFrame == 0) DrawEnemyNames();
    DrawPartyNames();
    DrawCommandWindow();
    DataTables& data = *mapScene_->GetDataTables();
    // Sorting has to come before DrawListWindow, which stores the position under the cursor as the
    // chosen item's slot and reads the id found there.
    SortInventoryById(data);
    for (int c = 0; c < kCharacterCount; ++c) SortLearnedMagicById(data, c);
    LimitItemQuantities(data);
    DrawListWindow();
    // The prompt appears only when the results page reports that it wants one.
    if (DrawBattleResultsPage(*mapScene_, *battleScene_, h)) DrawBlinkingPrompt();
    return 1;
}

void CMenuVuDXBtl::DrawEnemyNames() {
    const PlayState& play = Play();
    const DataTables& data = *mapScene_->GetDataTables();
    // A formation id out of range falls back to formation 0, which keeps the table lookup below in
    // bounds.
    const int formation =
        play.formationId >= 0 && play.formationId < kFormationCount ? play.formationId : 0;
    const int slots = play.enemySlotCount < kEnemySlots ? play.enemySlotCount : kEnemySlots;
    int row = 0;
    for (int e = 0; e < slots; ++e) {
        const EnemyBattler& enemy = battleScene_->enemies[e];
        // Skipped enemies take no row, so the names close up: with slot 1 dead, slots 0 and 2 are
        // drawn in rows 0 and 1, 20 pixels apart.
        if (enemy.dead != 0 || enemy.escaped != 0 || enemy.emptySlot != 0) continue;
        const int32_t kind = play.formations[formation][e];
        // Name slots are numbered by monster kind.
        if (kind >= 1 && kind < kMonsterKinds) {
            DrawGlyphText(data.monsterNames[kind],
                          Clamped(data.monsterNameLengths[kind], kObjectNameWidth), 10,
                          Height() - 136 + 20 * row, kOpaqueWhite);
        }
        // Counted even when the kind has no name, which leaves a blank row for that enemy.
        ++row;
    }
}

void CMenuVuDXBtl::DrawPartyNames() {
    const MenuState& menu = Menus();
    const PlayState& play = Play();
    // Phases 9 and 10 are ListOpening and ListActive. The list window covers this same area, so
    // the names and status lines give way to it, and to the results once an outcome is running.
    if (menu.menuPhase == 9 || menu.menuPhase == 10 || play.magicListOpen != 0 ||
        play.itemListOpen != 0 || battleScene_->outcomeFrame != 0) {
        return;
    }
    const DataTables& data = *mapScene_->GetDataTables();
    const int size = play.partySize < kPartySlots ? play.partySize : kPartySlots;
    for (int s = 0; s < size; ++s) {
        const int y = Height() - 136 + 25 * s;
        const int32_t id = play.partyMembers[s];
        // An absent member loses only the name; the status lines below are still drawn.
        if (id >= 0 && id < kCharacterCount && play.absentFlags[id] == 0) {
            DrawGlyphText(data.characterNames[id],
                          Clamped(data.characterNameLengths[id], kCharacterNameWidth), 472, y,
                          kOpaqueWhite);
        }
        const int xs[3] = {642, 796, 950};
        for (int k = 0; k < 3; ++k) DrawAscii(play.battleStatusLines[3 * s + 1 + k], 14, xs[k], y);
    }
}

void CMenuVuDXBtl::DrawCommandWindow() {
    const MenuState& menu = Menus();
    const int e = menu.menuOpen;
    if (e <= 0) return;
    const int h = Height();
    DrawStyledWindow(304, h - 144, 18 * e, 18 * e);
    // The bar grows about the middle of its 20 pixel row: at e = 4 it is 10 high and starts 5
    // lower, at e = 8 it is 20 high with no offset.
    DrawCursorBar(312, h - 134 + 20 * menu.memberCursor + (8 - e) * 20 / 16, 128, e * 20 / 8);
    // The words wait until the window has its full size, 18 * 8 = 144 pixels each way.
    if (e <= 7) return;
    const DataTables& data = *mapScene_->GetDataTables();
    for (int row = 0; row < 6; ++row) {
        const int word = kFirstCommandWord + row;
        DrawGlyphText(data.systemWords[word],
                      Clamped(data.systemWordLengths[word], kSystemWordWidth), 328,
                      h - 136 + 20 * row, kOpaqueWhite);
    }
}

// Besides drawing, this records the entry under the cursor in the member's battle record, so the
// choice follows the cursor only in frames where the open list is drawn.
void CMenuVuDXBtl::DrawListWindow() {
    const MenuState& menu = Menus();
    const PlayState& play = Play();
    const int e = menu.listOpen;
    const PartyBattler& b = Member();
    if (e <= 0 || battleScene_->outcomeFrame != 0) return;
    if (b.status[static_cast<int>(BattleStatus::Confusion)] != 0) return;
    const int h = Height();
    // At e = 8 this is 832 by 144, exactly covering the party window.
    DrawStyledWindow(448, h - 144, 104 * e, 18 * e);
    DrawCursorBar(456 + 272 * menu.columnCursor, h - 134 + 20 * menu.rowCursor + (8 - e) * 20 / 16,
                  272, e * 20 / 8);
    // A list still opening or closing leaves here, so it shows no entries and the member's
    // recorded choice is not touched.
    if (e <= 7) return;
    const bool items = menu.memberCursor == static_cast<int32_t>(PartyCommand::Item);
    const bool magic = menu.memberCursor == static_cast<int32_t>(PartyCommand::Magic);
    if (!items && !magic) return;
    const int top = items ? play.itemListTop : MagicListTop();
    if (items) {
        DrawItemEntries(top);
    } else {
        DrawMagicEntries(top);
    }
    // The entry under the cursor is the one the command will use.
    const int entry = top + 3 * menu.rowCursor + menu.columnCursor;
    const DataTables& data = *mapScene_->GetDataTables();
    PartyBattler& chooser = Member();
    if (items) {
        const bool inList = entry >= 0 && entry < kBattleItemListCapacity;
        // A cursor outside the list records item 0 in slot 0 rather than reading past the table.
        chooser.itemId[0] = inList ? data.inventory[entry].itemId : 0;
        chooser.itemSlot = inList ? entry : 0;
    } else {
        const int32_t id = play.partyMembers[battleScene_->commandMember];
        const bool inList =
            entry >= 0 && entry < kBattleMagicListCapacity && id >= 0 && id < kCharacterCount;
        // Id 0 stands for no magic, and DrawMagicEntries leaves out such entries too.
        chooser.magicId[0] = inList ? data.learnedMagic[id][entry].magicId : 0;
    }
}

void CMenuVuDXBtl::DrawItemEntries(int top) {
    const PlayState& play = Play();
    const DataTables& data = *mapScene_->GetDataTables();
    // Both sides count: one fallen enemy is enough to keep revive items white.
    const bool nobodyDown =
        play.aliveMembers == play.partySize && play.aliveEnemies == play.enemySlotCount;
    for (int i = 0; i < kBattleListPage; ++i) {
        const int entry = top + i;
        if (entry < 0 || entry >= kBattleItemListCapacity) continue;
        // Every listed entry is drawn, an empty one (item 0) with its transparent icon and
        // quantity.
        const int32_t id = data.inventory[entry].itemId;
        if (id < 0 || id >= kItemCount) continue;
        const ItemRecord& item = data.items[id];
        // Cells fill row by row: i = 7 is column 1, row 2, so x0 is 738 and y is 40 below the
        // first row.
        const int x0 = 466 + 272 * (i % 3);
        const int y = Height() - 136 + 20 * (i / 3);
        const uint32_t iconColour = data.inventoryQuantity[entry] > 0 ? kOpaqueWhite : kClearWhite;
        DrawQuad(TextureSlot::UiCells, x0, y + 3, 16, 16, ItemIconSourceX(item), kItemIconRowY, 16,
                 16, iconColour);
        // Grey is only a colour here; the entry stays under the cursor's reach and is recorded
        // like any other.
        const bool grey = item.kind == static_cast<int32_t>(ItemKind::Revive) && nobodyDown;
        DrawGlyphText(data.itemNames[id], Clamped(data.itemNameLengths[id], kObjectNameWidth),
                      x0 + 20, y, grey ? kGrey : kOpaqueWhite);
        // Items numbered 300 and above show two spaces in place of a quantity.
        DrawTwoDigits(data.inventoryQuantity[entry], id >= 300, x0 + 236, y, kOpaqueWhite);
    }
}

void CMenuVuDXBtl::DrawMagicEntries(int top) {
    const PlayState& play = Play();
    const DataTables& data = *mapScene_->GetDataTables();
    const int32_t c = play.partyMembers[battleScene_->commandMember];
    if (c < 0 || c >= kCharacterCount) return;
    const CharacterRecord& character = mapScene_->GetCharacters()[c];
    const bool nobodyDown =
        play.aliveMembers == play.partySize && play.aliveEnemies == play.enemySlotCount;
    for (int i = 0; i < kBattleListPage; ++i) {
        const int entry = top + i;
        if (entry < 0 || entry >= kBattleMagicListCapacity) continue;
        const int32_t id = data.learnedMagic[c][entry].magicId;
        // An empty entry is skipped but keeps its cell, since positions come from i and not from a
        // count of what was drawn.
        if (id <= 0 || id >= kMagicCount) continue;
        const MagicRecord& magic = data.magic[id];
        const int x0 = 466 + 272 * (i % 3);
        const int y = Height() - 136 + 20 * (i / 3);
        // A cost equal to what is left still shows white. Either cost alone can grey the entry;
        // kinds 26 and 27 are grey whatever the member has, and kind 11 only while nobody on
        // either side is down.
        const bool grey = character.mp < magic.mpCost || character.en < magic.enCost ||
                          (magic.kind == 11 && nobodyDown) || magic.kind == 26 || magic.kind == 27;
        const uint32_t colour = grey ? kGrey : kOpaqueWhite;
        DrawQuad(TextureSlot::UiCells, x0, y + 4, 16, 16, MagicIconSourceX(magic), kMagicIconRowY,
                 16, 16, colour);
        DrawGlyphText(data.magicNames[id], Clamped(data.magicNameLengths[id], kObjectNameWidth),
                      x0 + 20, y, colour);
        // Only the MP cost is printed, so magic that costs EN alone shows blanks.
        DrawTwoDigits(magic.mpCost, magic.mpCost == 0, x0 + 236, y, colour);
    }
}

void CMenuVuDXBtl::DrawBlinkingPrompt() {
    const DataTables& data = *mapScene_->GetDataTables();
    int32_t& c = mapScene_->GetDataTables()->messageTextState.markerBlink;
    // Taken before the counter moves, while visibility is tested after. Counter 28 draws 4 pixels
    // down; 29 becomes 30 and draws nothing. Of each 48 frames, 30 show the prompt and 18 hide it.
    const int bob = c < 30 ? c / 6 : 8 - c / 6;
    c = (c + 1) % 48;
    if (c >= 30) return;
    const ScreenSettings& screen = *system_->GetScreenSettings();
    const int length = Clamped(data.systemWordLengths[kPromptWord], kSystemWordWidth);
    for (int k = 0; k < length; ++k) {
        GlyphCell cell{};
        cell.character = data.systemWords[kPromptWord][k];
        GlyphCellFromChar(&cell);
        // The 25 by 25 source cell is drawn only 12 high, so the glyph comes out flattened to
        // about half its height.
        DrawQuad(cell.textureSlot, screen.viewWidth / 2 + 240, screen.viewHeight - 14 + bob, 25, 12,
                 cell.srcX, cell.srcY, 25, 25);
    }
}
