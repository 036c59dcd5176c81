#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/System.h"
#include "engine/render/TextureSlot.h"
#include "field/GameFixture.h"
#include "field/menu/CMenuVuDX.h"
#include "platform/Text.h"
#include "state/CLoadFile.h"
#include "state/MapSceneEntity.h"
#include "support/TempFolder.h"

namespace {

// The ASCII character a batch entry cuts from the plain ASCII page.
char AsciiOf(const CDx_Gr& renderer, int entry) {
    const auto& corner = renderer.vertices[entry][1];
    const int column = static_cast<int>(std::lround(corner.u * 512)) / 16;
    const int row = static_cast<int>(std::lround(corner.v * 512)) / 32;
    return static_cast<char>(row * 16 + column);
}

class SaveSlotList : public ::testing::Test {
protected:
    SaveSlotList() {
        platform::CopyText(fixture.game().system->runtime.programFolder, kPathCapacity,
                           folder.gamePath());
    }
    MapSceneEntity& scene() { return *fixture.game().mapScene; }
    CDx_Gr& renderer() { return *fixture.game().graphics; }
    // A save file on disk for the slot (its contents do not matter to the play times).
    void WriteSlot(int slot) {
        folder.Write(platform::ToUtf8(SaveFileName(slot)), std::vector<uint8_t>(16, 0));
    }

    GameFixture fixture;
    TempFolder folder;
};

}  // namespace

TEST_F(SaveSlotList, PlayTimesOfSlotsWithAFile) {
    struct Case {
        uint32_t low, high;
        const char* text;  // the ten characters drawn
    };
    const Case cases[] = {
        {216000, 0, "   1: 0: 0"},
        {216000 + 3600 * 59 + 60 * 7 + 59, 0, "   1:59: 7"},
        {5, 1, "9999:59:59"},
        {4294967295u, 0, "19884: 6:2"},  // longer than ten: the rest is not drawn
    };
    for (const Case& c : cases) {
        renderer().ClearSprites();
        scene().saveSlots[3].playFramesLow = c.low;
        scene().saveSlots[3].playFramesHigh = c.high;
        WriteSlot(3);
        CMenuVuDX().DrawSaveSlotPlayTimes();
        ASSERT_EQ(renderer().batchCount, 10u);
        std::string drawn;
        for (int i = 0; i < 10; ++i) drawn += AsciiOf(renderer(), i);
        EXPECT_EQ(drawn, c.text);
        // Slot 3: the right column, second row.
        EXPECT_EQ(BatchRect(renderer(), 0), (ScreenRect{754, 150, 16, 32}));
        EXPECT_EQ(BatchRect(renderer(), 9).x, 754 + 90);
        EXPECT_EQ(renderer().batchSlot[0], TextureSlot::AsciiFont);
    }
}

TEST_F(SaveSlotList, LabelsForEverySlotAndFacesOnlyForSavedOnes) {
    DataTables& d = scene().dataTables;
    for (int w = 76; w < 92; ++w) {
        d.systemWords[w][0] = u'あ';
        d.systemWords[w][1] = u'1';
        d.systemWordLengths[w] = 2;
    }
    d.systemWordLengths[77] = 0;  // too long for its slot: no label
    // Slot 5 saved from a party of 40 and 41 (41 absent).
    PlayState& play = scene().playState;
    play.partyMembers[0] = 40;
    play.partyMembers[1] = 41;
    play.absentFlags[41] = 1;
    ASSERT_TRUE(CLoadFile(fixture.game().system, &scene())
                    .WriteSaveFile(folder.gamePath() + SaveFileName(5), 5));
    play.partySize = 2;
    for (int k = 0; k < 2; ++k) play.partyMembers[k] = 0;  // the list shows the saved party
    play.absentFlags[41] = 0;
    renderer().ClearSprites();
    EXPECT_EQ(CMenuVuDX().DrawSaveSlotSummaries(), 1);
    // 15 labels of two glyphs, then one face.
    ASSERT_EQ(renderer().batchCount, 15u * 2 + 1);
    EXPECT_EQ(BatchRect(renderer(), 0), (ScreenRect{314, 4, 25, 25}));
    EXPECT_EQ(BatchRect(renderer(), 1).x, 334);
    EXPECT_EQ(BatchRect(renderer(), 2), (ScreenRect{314, 94, 25, 25}));  // word 78, row 1
    const int face = 30;
    EXPECT_EQ(renderer().batchSlot[face], TextureSlot::Faces);
    EXPECT_EQ(BatchRect(renderer(), face), (ScreenRect{440 + 496, 90 * 2 + 4, 32, 80}));
    EXPECT_NEAR(renderer().vertices[face][1].v * 512, 80 * 5, 0.01);  // 40 div 8 = row 5
}
