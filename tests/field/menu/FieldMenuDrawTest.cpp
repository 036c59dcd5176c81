// What the field menu draws, read back from the sprite batch as text runs and pictures with
// their places and colours: the party window and the status screen; and where the member
// window puts its cursor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/System.h"
#include "engine/input/CXi.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/TextureSlot.h"
#include "field/FieldFixture.h"
#include "field/menu/CMenuVuDX.h"
#include "field/menu/FieldMenuParts.h"

namespace {

// Calls one drawing or input step of CMenuVuDX directly on records filled in by hand, and checks
// the result against fixed pixel places. Drawn sprites pass through helpers that turn font cells
// back into text, count glyph cells or pick out one texture slot, so a test can ask what stands at
// a given place. The menu objects are temporaries, so whatever must last from one call to the next
// lives outside them, mainly in the scene's menuState and playState. The drawing tests therefore
// set window phases and open amounts before they draw.
constexpr int32_t Phase(WindowPhase phase) { return static_cast<int32_t>(phase); }

// The menu's drawing steps, reached from the test.
class MenuView : public CMenuVuDX {
public:
    using CMenuVuDX::DrawFieldMenuText;
};

// A run of ASCII cells 10 pixels apart, as text, from its first cell's place.
struct AsciiRun {
    int x, y;
    std::string text;
    uint32_t colour;
};

// Slot s holds member 40 + s, and absent slot 1 leaves a gap between present members, so a drawing
// that closed up the gaps would miss its expected places. Each name is two glyphs and each system
// word is one, which is where the expected glyph counts of 2 and 1 come from.
class FieldMenuDraw : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        play().partySize = kPartySlots;
        DataTables& d = scene().dataTables;
        for (int s = 0; s < kPartySlots; ++s) {
            const int id = 40 + s;
            play().partyMembers[s] = id;
            play().absentFlags[id] = s == 1 || s == 4;  // slots 1 and 4 absent
            d.characterNames[id][0] = u'A';
            d.characterNames[id][1] = u'B';
            d.characterNameLengths[id] = 2;
        }
        for (int w = 0; w < 60; ++w) {
            d.systemWords[w][0] = u'W';
            d.systemWordLengths[w] = 1;
        }
        MenuState& menu = scene().menuState;
        // Active with an open amount of 8 is the fully open command window, the state the real
        // program reaches only after several frames.
        menu.menuPhase = Phase(WindowPhase::Active);
        menu.menuOpen = 8;
    }
    std::vector<DrawnSprite> DrawText() {
        // Sprites left from an earlier draw would be counted with the new ones, so the batch is
        // emptied first.
        game().graphics->ClearSprites();
        MenuView().DrawFieldMenuText();
        return Drawn();
    }
    // Rebuilds text in draw order: a cell is compared with the latest run only, so a string counts
    // as one run when its cells were drawn one after another, left to right. The run keeps the
    // place and colour of its first cell.
    static std::vector<AsciiRun> AsciiRuns(const std::vector<DrawnSprite>& drawn) {
        std::vector<AsciiRun> runs;
        for (const DrawnSprite& s : drawn) {
            if (s.slot != TextureSlot::AsciiFont) continue;
            EXPECT_EQ(s.width, 16);
            EXPECT_EQ(s.height, 32);
            // The font sheet has 16 cells to a row, each 16x32, in character-code order: a cell at
            // srcX 128, srcY 128 gives 8 + 16 * 4 = 72, which is 'H'.
            const char ch = static_cast<char>(s.srcX / 16 + 16 * (s.srcY / 32));
            AsciiRun* last = runs.empty() ? nullptr : &runs.back();
            const bool follows = last != nullptr && last->y == s.y &&
                                 s.x == last->x + 10 * static_cast<int>(last->text.size());
            // A cell on another line, or not exactly 10 pixels after the previous one, starts a
            // new run; spaces must be drawn as cells too or they would split the text.
            if (!follows) runs.push_back({s.x, s.y, "", s.colour});
            runs.back().text += ch;
        }
        return runs;
    }
    // The text drawn from (x, y), or "?" when no run starts there.
    static std::string AsciiAt(const std::vector<AsciiRun>& runs, int x, int y) {
        for (const AsciiRun& r : runs) {
            if (r.x == x && r.y == y) return r.text;
        }
        return "?";
    }
    // The 25x25 glyph cells of a text drawn from (x, y), 20 pixels apart.
    static int GlyphsAt(const std::vector<DrawnSprite>& drawn, int x, int y) {
        int n = 0;
        for (const DrawnSprite& s : drawn) {
            // n is both the count and the index of the next expected cell: from x = 34 it waits
            // for 34, then 54, then 74. Cells drawn out of that order are not counted, and 0 means
            // no text starts at x.
            if (s.width == 25 && s.height == 25 && s.y == y && s.x == x + 20 * n) ++n;
        }
        return n;
    }
    static std::vector<DrawnSprite> OfSlot(const std::vector<DrawnSprite>& drawn, int slot) {
        std::vector<DrawnSprite> found;
        for (const DrawnSprite& s : drawn) {
            if (s.slot == slot) found.push_back(s);
        }
        return found;
    }
};

TEST_F(FieldMenuDraw, ThePartyWindowShowsPresentMembersWithTheirRowAndVitals) {
    CharacterRecord& leader = scene().characters[40];
    leader.hp = 35, leader.maxHp = 40, leader.en = 2, leader.maxEn = 3, leader.mp = 1,
    leader.maxMp = 12;
    scene().characters[42].backRow = 1;
    play().gold = 1234;
    const std::vector<DrawnSprite> drawn = DrawText();
    const std::vector<AsciiRun> runs = AsciiRuns(drawn);
    EXPECT_EQ(AsciiAt(runs, 34, 236), "HP    35/   40");
    EXPECT_EQ(AsciiAt(runs, 34, 256), "EN     2/    3");
    EXPECT_EQ(AsciiAt(runs, 34, 276), "MP     1/   12");
    for (int s = 0; s < kPartySlots; ++s) {
        SCOPED_TRACE(s);
        const bool present = s != 1 && s != 4;
        const int indent = s == 2 ? 20 : 0;  // the back-row member
        // For slot 2 the name is looked for at x = 34 + 20 = 54 and y = 216 + 192 = 408.
        EXPECT_EQ(GlyphsAt(drawn, 34 + indent, 216 + 96 * s), present ? 2 : 0);
        if (indent != 0) {
            EXPECT_EQ(GlyphsAt(drawn, 34, 216 + 96 * s), 0) << "indented";
        }
        for (int k = 0; k < 3; ++k) {
            // The vitals stay at x = 34 for the back-row member as well; only the name is
            // indented.
            const std::string line = AsciiAt(runs, 34, 236 + 20 * k + 96 * s);
            // An absent slot still draws its three lines, as 14 spaces. A line that was not drawn
            // at all comes back as "?", of length 1, and stops the test here.
            ASSERT_EQ(line.size(), 14u);
            if (!present) {
                EXPECT_EQ(line, std::string(14, ' '));
            }
        }
    }
    for (int i = 0; i < 9; ++i) EXPECT_EQ(GlyphsAt(drawn, 52, 8 + 20 * i), 1) << "command " << i;
    // The amount is right-aligned in eight cells, so 1234 has four spaces before it.
    EXPECT_EQ(AsciiAt(runs, 62, 692), "    1234");
    EXPECT_EQ(GlyphsAt(drawn, 144, 692), 1) << "the currency word";
    for (const AsciiRun& r : runs) EXPECT_EQ(r.colour, 0xFFFFFFFFu);
}

TEST_F(FieldMenuDraw, TheStatusScreenShowsAColumnPerPresentMember) {
    MenuState& menu = scene().menuState;
    // The command cursor on Status together with an open list window is what brings up the status
    // screen.
    menu.commandCursor = static_cast<int32_t>(FieldMenuCommand::Status);
    menu.listPhase = Phase(WindowPhase::Active);
    menu.listOpen = 8;
    CharacterRecord& c = scene().characters[42];  // slot 2
    c.level = 7, c.exp = 123456, c.expToNext = 89;
    c.hp = 50, c.maxHp = 60, c.en = 4, c.maxEn = 5, c.mp = 6, c.maxMp = 7;
    // Kept in the order the screen lists them: four growth values, attack and defence, then five
    // rates. The same index j later picks the expected text, so both arrays have to change
    // together.
    const int32_t stats[11] = {3, 4, 5, 6, 70, 80, 95, 10, 90, 15, 5};
    for (int g = 0; g < 4; ++g) c.growth[g] = stats[g];
    c.attack = stats[4], c.defence = stats[5], c.hitRate = stats[6], c.evasion = stats[7];
    c.magicHitRate = stats[8], c.magicEvasion = stats[9], c.criticalRate = stats[10];
    c.status[static_cast<int>(BattleStatusFlag::Sleep)] = 1;
    c.status[static_cast<int>(BattleStatusFlag::Silence)] = 1;
    c.status[static_cast<int>(BattleStatusFlag::Down)] = 1;  // no icon
    const std::vector<DrawnSprite> drawn = DrawText();
    const std::vector<AsciiRun> runs = AsciiRuns(drawn);

    const int i = 2;
    // Columns are 176 pixels wide from x = 304, so slot 2 starts at 304 + 352 = 656, leaving room
    // for the absent slot 1.
    const int left = 304 + 176 * i;
    EXPECT_EQ(GlyphsAt(drawn, left + 16, 8), 2);
    EXPECT_EQ(AsciiAt(runs, left + 8, 64), "Level          7");
    EXPECT_EQ(AsciiAt(runs, left + 8, 84), "Exp       123456");
    EXPECT_EQ(AsciiAt(runs, left + 8, 104), "ExpNext       89");
    EXPECT_EQ(AsciiAt(runs, left + 8, 144), "HP      50/   60");
    EXPECT_EQ(AsciiAt(runs, left + 8, 164), "EN       4/    5");
    EXPECT_EQ(AsciiAt(runs, left + 8, 184), "MP       6/    7");
    // Every value fills eight cells. The rates end in a percent sign that takes the last cell,
    // which moves their digits one place left.
    const char* values[11] = {"       3", "       4", "       5", "       6",
                              "      70", "      80", "     95%", "     10%",
                              "     90%", "     15%", "      5%"};
    for (int j = 0; j < 11; ++j) {
        EXPECT_EQ(GlyphsAt(drawn, left + 16, 468 + 20 * j), 1) << "word " << 45 + j;
        EXPECT_EQ(AsciiAt(runs, left + 84, 468 + 20 * j), values[j]) << "statistic " << j;
    }

    // Faces 96x240, each later column 2 pixels further left than its window.
    const std::vector<DrawnSprite> faces = OfSlot(drawn, TextureSlot::Faces);
    ASSERT_EQ(faces.size(), 3u) << "slots 0, 2 and 3";
    const int slots[3] = {0, 2, 3};
    for (int k = 0; k < 3; ++k) {
        const int id = 40 + slots[k];
        // Slot 0 has its face 44 pixels inside its column (348 - 304), while slot 2 has it at 696,
        // only 40 inside 656.
        EXPECT_EQ(faces[k].x, 348 + 174 * slots[k]);
        EXPECT_EQ(faces[k].y, 228);
        EXPECT_EQ(faces[k].width, 96);
        EXPECT_EQ(faces[k].height, 240);
        // Faces lie eight to a row in the texture, 32x80 apart: member 42 gives 42 % 8 = 2 and 42
        // / 8 = 5, so srcX 64 and srcY 400.
        EXPECT_EQ(faces[k].srcX, (id % 8) * 32);
        EXPECT_EQ(faces[k].srcY, (id / 8) * 80);
    }
    // Sleep and Silence icons of the slot-2 member, 32x32, 28 pixels apart.
    std::vector<DrawnSprite> icons;
    for (const DrawnSprite& s : OfSlot(drawn, TextureSlot::UiCells)) {
        // The row's y tells the status icons from other sprites that use the same texture slot.
        if (s.y == 262) icons.push_back(s);
    }
    ASSERT_EQ(icons.size(), 2u);
    const int kinds[2] = {static_cast<int>(BattleStatusFlag::Sleep),
                          static_cast<int>(BattleStatusFlag::Silence)};
    for (int k = 0; k < 2; ++k) {
        // The place follows the number of the status, not the count of icons before it, so a
        // status that is not set leaves its 28 pixels empty.
        EXPECT_EQ(icons[k].x, 306 + 176 * i + 28 * kinds[k]);
        EXPECT_EQ(icons[k].width, 32);
        EXPECT_EQ(icons[k].srcX, 96 + 16 * kinds[k]);
        EXPECT_EQ(icons[k].srcY, 0);
    }
    // The absent slots' columns stay empty.
    for (int absent : {1, 4}) {
        const int x0 = 304 + 176 * absent;
        for (const DrawnSprite& s : drawn) {
            // Tests the left edge of every sprite, whatever its texture: for slot 1 none may start
            // at x 480 to 655.
            EXPECT_FALSE(s.x >= x0 && s.x < x0 + 176) << "column " << absent << " at " << s.x;
        }
    }
}

TEST_F(FieldMenuDraw, TheMemberWindowOpensOnTheEarliestPresentSlot) {
    // Slots 0 and 1 absent: the member window of Magic opens on slot 2.
    play().absentFlags[40] = 1;
    MenuState& menu = scene().menuState;
    menu.commandCursor = static_cast<int32_t>(FieldMenuCommand::Magic);
    // The cursor starts on an absent slot, so the 2 expected below can only come from the placing.
    menu.memberCursor = 0;
    for (int32_t& c : menu.repeatCounters) c = 48;
    // An earlier member window of this process finishes first, which frees its placing.
    menu.subPhase = Phase(WindowPhase::Finished);
    // With no button pressed, this call just takes the window from Finished to Closed; opening
    // needs a further call.
    CMenuVuDX().HandleFieldMenuInput();
    ASSERT_EQ(menu.subPhase, Phase(WindowPhase::Closed));
    InputState& input = system().input;
    // The bit is never cleared, so Confirm is still down in the last call, while the window is
    // opening.
    input.buttonBits = ButtonBit::Z;
    CMenuVuDX().HandleFieldMenuInput();
    EXPECT_EQ(menu.subPhase, Phase(WindowPhase::Opening));
    EXPECT_EQ(menu.memberCursor, 2);
    // Placed once per opening: a cursor moved while it opens stays where it was moved.
    menu.memberCursor = 3;
    CMenuVuDX().HandleFieldMenuInput();
    // Slot 3 is present but is not the earliest; placing again on this call would put the cursor
    // back on 2.
    EXPECT_EQ(menu.memberCursor, 3);
}

}  // namespace
