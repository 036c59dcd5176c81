// The staged picture load step by step, map and common reloads of changed names only,
// and the leader's sheet in slot 184 decoded only when it changes.
#include <filesystem>
#include <string>
#include <vector>

#include "engine/System.h"
#include "engine/render/CReSur.h"
#include "engine/render/GlyphPageStep.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "state/MapSceneEntity.h"
#include "tests/render/PngFixture.h"
#include "tests/render/RenderFixture.h"

namespace {

std::vector<GlyphPageStep> g_pages;
bool g_picturesBeforeAsciiPages = false;  // slots 6 and 7 loaded when the pages come

bool RecordPage(const GlyphPageStep& step) {
    g_pages.push_back(step);
    if (step.asciiPages) {
        g_picturesBeforeAsciiPages =
            g_game->graphics->HasTexture(6) && g_game->graphics->HasTexture(7);
    }
    return true;
}

void SetName(FileName16& entry, std::u16string_view name) {
    entry = {};
    name.copy(entry.text, name.size() < 16 ? name.size() : 16);
}

class ReSur : public RenderFixture {
protected:
    void SetUp() override {
        RenderFixture::SetUp();
        CReSur::ResetForTest();
        g_pages.clear();
        g_picturesBeforeAsciiPages = false;
        SetGlyphPageRenderer(RecordPage);
        platform::SetMessageBoxSink(
            [this](std::u16string_view text, std::u16string_view) { boxes.emplace_back(text); });
        for (int slot = 0; slot < TextureSlot::Count; ++slot) Renderer().ReleaseTexture(slot);
        WritePicture("pic.png");
        WritePicture("other.png");
        AssetTables& t = Tables();
        for (int slot = 0; slot < PictureSlotNames::Count; ++slot) {
            SetName(PictureSlotNames(t)[slot], u"pic.png");
            t.loadedPictureNames[slot] = {};
        }
        System& system = *g_game->system;
        platform::CopyText(system.runtime.dataRoot, kPathCapacity, GameFolder());
        system.runtime.fontChoice = static_cast<int32_t>(FontChoice::VLGothic);
        PlayState& play = Play();
        play = {};
        play.textureLoadPending = 1;
    }
    void TearDown() override {
        SetGlyphPageRenderer(nullptr);
        platform::SetMessageBoxSink(nullptr);
    }
    static void WritePicture(const std::string& name) {
        WriteTestPng(Folder() / name, 8, 8, PNG_COLOR_TYPE_PALETTE, 8, 2,
                     [](int x, int) { return x & 1; });
    }
    static AssetTables& Tables() { return *g_game->mapScene->GetAssetTables(); }
    static PlayState& Play() { return *g_game->mapScene->GetPlayState(); }
    static std::vector<uint32_t> Serials(int first, int last) {
        std::vector<uint32_t> serials;
        for (int slot = first; slot <= last; ++slot) serials.push_back(Renderer().SlotSerial(slot));
        return serials;
    }

    std::vector<std::u16string> boxes;
};

TEST_F(ReSur, StagedLoadStepTable) {
    SetName(PictureSlotNames(Tables())[57], u"null0000.png");
    for (int step = 0; step < 97; ++step) {
        const size_t pagesBefore = g_pages.size();
        ASSERT_TRUE(CReSur().Reload(0)) << step;
        if (step == 96) {
            EXPECT_EQ(g_pages.size(), pagesBefore) << "the finishing call renders nothing";
            break;
        }
        EXPECT_EQ(Play().textureLoadPending, 1) << step;
        ASSERT_EQ(g_pages.size(), pagesBefore + 1) << step;
        const GlyphPageStep& page = g_pages.back();
        EXPECT_EQ(page.slot, 424 + step);
        EXPECT_EQ(page.height, 26);
        EXPECT_EQ(page.width, 9);
        EXPECT_EQ(page.face, 1);
        EXPECT_EQ(page.asciiPages, step == 0);
        // The pictures of this step are in, the next step's not yet.
        const int last = step <= 41 ? 10 * step + 9 : 423;
        if (step <= 42) {
            EXPECT_TRUE(Renderer().HasTexture(last == 423 ? 420 : 10 * step)) << step;
            EXPECT_TRUE(Renderer().HasTexture(last)) << step;
        }
        if (last < 423) {
            EXPECT_FALSE(Renderer().HasTexture(last + 1)) << step;
        }
    }
    EXPECT_EQ(Play().textureLoadPending, 0);
    EXPECT_EQ(CReSur::StagedStep(), 96);
    // The ASCII pages replace the pictures of slots 6 and 7 in the same step.
    EXPECT_TRUE(g_picturesBeforeAsciiPages);
    EXPECT_FALSE(Renderer().HasTexture(57));
    EXPECT_EQ(std::u16string(Tables().loadedPictureNames[57].text), u"null0000.png");
    for (int slot = 424; slot < 544; ++slot) EXPECT_FALSE(Renderer().HasTexture(slot)) << slot;
    EXPECT_TRUE(boxes.empty());

    // Pending again after the load (a reset): the next call only clears the flag.
    Play().textureLoadPending = 1;
    Renderer().ReleaseTexture(3);
    EXPECT_TRUE(CReSur().Reload(0));
    EXPECT_EQ(Play().textureLoadPending, 0);
    EXPECT_FALSE(Renderer().HasTexture(3));
    EXPECT_EQ(g_pages.size(), 96u);
}

TEST_F(ReSur, GlyphPageFontByChoice) {
    const GlyphPageStep meiryo = GlyphPageForStep(5, 0);
    EXPECT_EQ(meiryo.slot, 429);
    EXPECT_EQ(meiryo.height, 28);
    EXPECT_EQ(meiryo.width, 18);
    EXPECT_EQ(meiryo.face, 0);
    EXPECT_FALSE(GlyphPageForStep(0, 0).asciiPages);
    const GlyphPageStep other = GlyphPageForStep(95, 2);
    EXPECT_EQ(other.slot, 519);
    EXPECT_EQ(other.height, 20);
    EXPECT_EQ(other.width, 10);
    EXPECT_EQ(other.face, 0);
}

TEST_F(ReSur, AFailingPictureRepeatsItsStepAndShowsItsBoxOnce) {
    SetName(PictureSlotNames(Tables())[13], u"late.png");
    ASSERT_TRUE(CReSur().Reload(0));  // step 0
    EXPECT_FALSE(CReSur().Reload(0));
    EXPECT_FALSE(CReSur().Reload(0));
    EXPECT_EQ(CReSur::StagedStep(), 1);
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(g_pages.size(), 1u);            // the failed step rendered no page
    EXPECT_FALSE(Renderer().HasTexture(14));  // the slots after it were not processed
    WritePicture("late.png");
    EXPECT_TRUE(CReSur().Reload(0));
    EXPECT_EQ(CReSur::StagedStep(), 2);
    EXPECT_TRUE(Renderer().HasTexture(19));
}

TEST_F(ReSur, MapAndCommonReloadsTouchChangedNamesOnly) {
    Play().textureLoadPending = 0;
    AssetTables& t = Tables();
    for (int slot = 160; slot < 544; ++slot) t.loadedPictureNames[slot] = PictureSlotNames(t)[slot];
    // Nothing pending: kind 0 loads nothing; unchanged names reload nothing.
    EXPECT_TRUE(CReSur().Reload(0));
    EXPECT_TRUE(CReSur().Reload(2));
    EXPECT_TRUE(CReSur().Reload(3));
    EXPECT_FALSE(Renderer().HasTexture(160));
    EXPECT_FALSE(Renderer().HasTexture(300));

    SetName(PictureSlotNames(t)[165], u"other.png");
    SetName(PictureSlotNames(t)[170], u"null0000.png");  // a file like any other here
    SetName(PictureSlotNames(t)[300], u"other.png");
    WritePicture("null0000.png");
    EXPECT_TRUE(CReSur().Reload(2));
    EXPECT_TRUE(Renderer().HasTexture(165));
    EXPECT_TRUE(Renderer().HasTexture(170));
    for (int slot = 160; slot < 184; ++slot) {
        if (slot != 165 && slot != 170) {
            EXPECT_FALSE(Renderer().HasTexture(slot)) << slot;
        }
    }
    EXPECT_FALSE(Renderer().HasTexture(300));
    EXPECT_TRUE(CReSur().Reload(3));
    EXPECT_TRUE(Renderer().HasTexture(300));
    EXPECT_FALSE(Renderer().HasTexture(301));

    // While the staged load is pending, map reloads load nothing.
    Play().textureLoadPending = 1;
    SetName(PictureSlotNames(t)[166], u"other.png");
    EXPECT_TRUE(CReSur().Reload(2));
    EXPECT_FALSE(Renderer().HasTexture(166));
}

TEST_F(ReSur, LeaderSheetIsDecodedOnlyWhenItChanges) {
    Play().textureLoadPending = 0;
    AssetTables& t = Tables();
    for (int slot = 160; slot < 544; ++slot) t.loadedPictureNames[slot] = PictureSlotNames(t)[slot];
    // No member present: slot 184 is left alone.
    EXPECT_TRUE(CReSur().ReloadLeaderSprite());
    EXPECT_FALSE(Renderer().HasTexture(184));
    Play().partySize = 2;
    Play().partyMembers[0] = 40;
    Play().partyMembers[1] = 41;
    Play().absentFlags[40] = 1;
    Play().absentFlags[41] = 1;
    EXPECT_TRUE(CReSur().ReloadLeaderSprite());
    EXPECT_FALSE(Renderer().HasTexture(184));

    // The earliest present member leads: entry 24 + 41.
    Play().absentFlags[41] = 0;
    SetName(PictureSlotNames(t)[65], u"other.png");
    EXPECT_TRUE(CReSur().ReloadLeaderSprite());
    const uint32_t first = Renderer().SlotSerial(184);
    EXPECT_NE(first, 0u);
    EXPECT_EQ(std::u16string(t.loadedPictureNames[65].text), u"other.png");
    // Entry 184 keeps its own name, so an unchanged common list leaves the sheet.
    EXPECT_EQ(std::u16string(t.loadedPictureNames[184].text), u"pic.png");
    // Every frame calls it: the same sheet is not decoded again.
    EXPECT_TRUE(CReSur().ReloadLeaderSprite());
    EXPECT_TRUE(CReSur().Reload(3));
    EXPECT_EQ(Renderer().SlotSerial(184), first);

    // A changed sheet, or a slot emptied by a lost device, loads again.
    SetName(PictureSlotNames(t)[65], u"pic.png");
    EXPECT_TRUE(CReSur().ReloadLeaderSprite());
    const uint32_t second = Renderer().SlotSerial(184);
    EXPECT_NE(second, first);
    Renderer().ReleaseTexture(184);
    EXPECT_TRUE(CReSur().ReloadLeaderSprite());
    EXPECT_TRUE(Renderer().HasTexture(184));
    EXPECT_NE(Renderer().SlotSerial(184), second);
    EXPECT_TRUE(boxes.empty());
}

}  // namespace
