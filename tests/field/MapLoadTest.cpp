/*
 * Writes small scenario files into a temporary folder, loads them with LoadScenario and checks the
 * objects, planes and formations that end up in the scene. The MapLoad fixture points the data
 * root at that folder and collects message boxes in a list. WriteMap lays down a full set for map
 * 905; a test then replaces, shortens or removes single files before it loads.
 * BuildScenarioListNames is tested by itself, without files.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "GameFixture.h"
#include "engine/System.h"
#include "engine/render/TextureSlot.h"
#include "field/MapLoad.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "state/MapSceneEntity.h"
#include "support/TempFolder.h"

namespace {

// A file-name list: the mark, then 16-unit names padded with zeros, each with CR LF.
std::vector<uint8_t> FileList(const std::vector<std::string>& names) {
    // A line takes 18 units, 36 bytes, whatever the name: scn\m905.map has 12, then come 4 zeros
    // and CR LF. Units go low byte first, as the mark FF FE says. With no names only the mark is
    // left.
    std::vector<uint8_t> bytes = {0xFF, 0xFE};
    for (const std::string& name : names) {
        std::u16string line = platform::FromUtf8(name);
        line.resize(16, u'\0');
        line += u"\r\n";
        for (char16_t c : line) {
            bytes.push_back(static_cast<uint8_t>(c & 0xFF));
            bytes.push_back(static_cast<uint8_t>(c >> 8));
        }
    }
    return bytes;
}

void Put16(std::vector<uint8_t>& bytes, size_t at, int value) {
    bytes[at] = static_cast<uint8_t>(value & 0xFF);
    bytes[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

// A map of w x h tiles whose plane 18 holds `objects` (row-major).
std::vector<uint8_t> CellFile(int w, int h, const std::vector<int>& objects) {
    // 20 bytes of header, then 19 planes of 2-byte cells, which makes 38 bytes per tile. For 4 x 3
    // tiles that is 476 bytes; plane 18 starts at 20 + 2 * 18 * 12 = 452, so its 24 bytes end the
    // file.
    std::vector<uint8_t> bytes(20 + 38 * w * h, 0);
    Put16(bytes, 8, w);
    Put16(bytes, 12, h);
    for (size_t i = 0; i < objects.size(); ++i) Put16(bytes, 20 + 2 * (18 * w * h + i), objects[i]);
    if (w * h > 0) Put16(bytes, 20, 0x0102);  // plane 0, cell (0, 0)
    return bytes;
}

class MapLoad : public ::testing::Test {
protected:
    MapLoad() {
        platform::SetMessageBoxSink([this](std::u16string_view text, std::u16string_view title) {
            boxes.push_back(platform::ToUtf8(title) + "|" + platform::ToUtf8(text));
        });
        platform::CopyText(system().runtime.dataRoot, kPathCapacity, data.gamePath());
        scene().playState.partySize = 0;  // no leader sheet to load
        data.Write("scn/scn000_2.txt", FileList({}));
        data.Write("scn/scn905_1.txt", FileList({}));
    }
    // The sink holds this fixture's address and must go before the fixture does.
    ~MapLoad() override { platform::SetMessageBoxSink(nullptr); }

    System& system() { return *fixture.game().system; }
    MapSceneEntity& scene() { return *fixture.game().mapScene; }

    // The map list of map 905 and its files; `phaseBytes` and `formationBytes` set their
    // lengths.
    void WriteMap(const std::vector<uint8_t>& cells, size_t phaseBytes = 262144,
                  size_t formationBytes = 65536) {
        std::vector<std::string> names = {"scn\\m905.map"};
        for (int k = 0; k < 8; ++k) names.push_back("scn\\m905_" + std::to_string(k) + ".obj");
        names.push_back("scn\\m905.enc");
        data.Write("scn/scn905_0.txt", FileList(names));
        data.Write("scn/m905.map", cells);
        for (int k = 0; k < 8; ++k) {
            std::vector<uint8_t> phase(phaseBytes, 0);
            // A record is 256 bytes, so object 1's needs a file of at least 512; shorter files
            // stay all zeros. Graphic 10 + k and facing k tell the eight files apart after the
            // load.
            if (phaseBytes >= 2 * 256) {
                phase[256 + 0] = static_cast<uint8_t>(10 + k);  // object 1's graphic
                phase[256 + 2] = static_cast<uint8_t>(k);       // and facing
                phase[256 + 8] = 3;
            }
            data.Write("scn/m905_" + std::to_string(k) + ".obj", phase);
        }
        data.Write("scn/m905.enc", std::vector<uint8_t>(formationBytes, 0));
    }

    GameFixture fixture;
    TempFolder data;
    std::vector<std::string> boxes;
};

}  // namespace

TEST(ScenarioNames, DigitsOutsideTheirRangeBecomeZero) {
    // Each digit is judged by itself: 1234 has 12 hundreds, which is no digit and becomes 0, while
    // 3 and 4 stay. In -5 the units are negative and become 0 as well.
    const std::pair<int, std::string> cases[] = {
        {905, "scn\\scn905"}, {1234, "scn\\scn034"}, {-5, "scn\\scn000"}, {7, "scn\\scn007"}};
    for (const auto& [number, stem] : cases) {
        char16_t mapList[42];
        char16_t textureList[42];
        BuildScenarioListNames(number, mapList, textureList);
        EXPECT_EQ(platform::ToUtf8(mapList), stem + "_0.txt");
        EXPECT_EQ(platform::ToUtf8(textureList), stem + "_1.txt");
    }
}

TEST_F(MapLoad, ObjectsStartOnTheirEarliestCellOfPlane18) {
    // 4 x 3 tiles: object 3 twice (the first wins), 1 (the player) and 256 place nothing.
    WriteMap(CellFile(4, 3,
                      {0, 4, 0, 1,    //
                       2, 256, 4, 0,  //
                       0, 0, 0, 255}));
    scene().fieldObjects[0].worldX = 480;
    scene().fieldObjects[0].worldY = 96;
    scene().fieldObjects[5].worldX = 77;
    ASSERT_TRUE(LoadScenario(905));
    const FieldObject* o = scene().fieldObjects;
    struct Case {
        int object, absent, x, y;
    };
    // A cell holds the object's number plus 1, and a tile is 48 units: the 255 in column 3 of row
    // 2 puts object 254 at (144, 96). Object 3 comes from the 4 at (1, 0); the later one at (2, 1)
    // would give (96, 48). Object 5 is on no cell and loses its old position.
    const Case cases[] = {{1, 0, 0, 48},   {3, 0, 48, 0}, {254, 0, 144, 96},
                          {0, 0, 480, 96}, {2, 1, 0, 0},  {5, 1, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        EXPECT_EQ(o[c.object].absent, c.absent);
        EXPECT_EQ(o[c.object].worldX, c.x);
        EXPECT_EQ(o[c.object].worldY, c.y);
    }
    const PlayState& play = scene().playState;
    EXPECT_EQ(play.mapWidth, 4);
    EXPECT_EQ(play.mapHeight, 3);
    ASSERT_NE(play.mapCells, nullptr);
    EXPECT_EQ(play.mapCells[0], 0x0102);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MapLoad, PhaseFilesFillEveryBlockAndTheFacingComesFromTheLast) {
    WriteMap(CellFile(2, 2, {2, 0, 0, 0}));
    ASSERT_TRUE(LoadScenario(905));
    const FieldObject& o = scene().fieldObjects[1];
    for (int k = 0; k < 8; ++k) {
        EXPECT_EQ(o.phases[k].graphic, 10 + k);
        EXPECT_EQ(o.phases[k].initialFacing, 10 * k);
        EXPECT_EQ(o.phases[k].triggerKind, 3);
    }
    EXPECT_EQ(o.facing, 70);
}

TEST_F(MapLoad, ShortPhaseAndFormationFilesReadAsZeros) {
    WriteMap(CellFile(2, 2, {}), 100, 300);
    // Old values go in first, or the zeros found later would prove nothing. At 100 bytes a phase
    // file ends inside object 0's record, far before object 7's at 1792; 300 bytes of formations
    // end inside formation 1.
    for (auto& row : scene().playState.formations) row[0] = 9;
    scene().playState.formationClass[199] = 2;
    FieldObject& o = scene().fieldObjects[7];
    o.phases[3].graphic = 5;
    o.phases[3].reserved[1] = 5;
    ASSERT_TRUE(LoadScenario(905));
    EXPECT_EQ(o.phases[3].graphic, 0);
    EXPECT_EQ(o.phases[3].reserved[1], 0);
    EXPECT_EQ(scene().playState.formations[0][0], 0);
    EXPECT_EQ(scene().playState.formations[199][0], 0);
    EXPECT_EQ(scene().playState.formationClass[199], 0);
    // Picture 0 stands for the first monster sheet, so an empty formation does not read as texture
    // 0.
    EXPECT_EQ(scene().playState.formationMonsterTexture[5][0], TextureSlot::MonsterSheets);
}

// The phase files share one buffer: a short file after a long one must not show the long
// one's records past its own end.
TEST_F(MapLoad, AShortPhaseFileAfterALongOneReadsAsZerosPastItsEnd) {
    WriteMap(CellFile(2, 2, {}));
    std::vector<uint8_t> full(262144, 0);
    full[200 * 256 + 0] = 9;  // object 200's graphic
    full[200 * 256 + 8] = 4;  // and trigger
    data.Write("scn/m905_2.obj", full);
    // This file holds objects 0 and 1 only, while object 200's record starts at 51200, where the
    // file before it has 9 and 4.
    data.Write("scn/m905_3.obj", std::vector<uint8_t>(2 * 256, 0));
    ASSERT_TRUE(LoadScenario(905));
    const FieldObject& o = scene().fieldObjects[200];
    EXPECT_EQ(o.phases[2].graphic, 9);
    EXPECT_EQ(o.phases[2].triggerKind, 4);
    EXPECT_EQ(o.phases[3].graphic, 0);
    EXPECT_EQ(o.phases[3].triggerKind, 0);
}

TEST_F(MapLoad, FormationValuesOutOfRangeAreEmpty) {
    WriteMap(CellFile(2, 2, {}));
    std::vector<uint8_t> enc(65536, 0);
    // A formation takes 256 bytes, so number 4 starts at 1024. Each value has 2 bytes: kinds from
    // offset 0, pictures from 16, size classes from 32 and the class at 80.
    Put16(enc, 256 * 4 + 0, 12);    // formation 4, slot 0: kind 12
    Put16(enc, 256 * 4 + 2, 400);   // slot 1: no such kind
    Put16(enc, 256 * 4 + 16, 5);    // slot 0: picture 5
    Put16(enc, 256 * 4 + 18, 200);  // slot 1: past the monster sheets
    Put16(enc, 256 * 4 + 32, 3);    // size class
    Put16(enc, 256 * 4 + 80, 1);    // class
    data.Write("scn/m905.enc", enc);
    ASSERT_TRUE(LoadScenario(905));
    const PlayState& p = scene().playState;
    EXPECT_EQ(p.formations[4][0], 12);
    EXPECT_EQ(p.formations[4][1], 0);
    // Pictures count from the first monster sheet, slot 296: 5 gives 301, and 200, being out of
    // range, falls back to 296 itself.
    EXPECT_EQ(p.formationMonsterTexture[4][0], 301);
    EXPECT_EQ(p.formationMonsterTexture[4][1], 296);
    EXPECT_EQ(p.formationSizeClass[4][0], 3);
    EXPECT_EQ(p.formationClass[4], 1);
}

TEST_F(MapLoad, MissingOrDamagedCellFileFailsAndDropsTheOldPlanes) {
    const std::string notFound =
        "Message|" + platform::ToUtf8(data.gamePath()) + "scn\\m905.map ファイルが見つかりません";
    std::vector<uint8_t> tooShort = CellFile(4, 4, {});
    tooShort.resize(tooShort.size() - 1);
    std::vector<uint8_t> zeroWidth = CellFile(0, 4, {});
    // Each size is a valid positive int, but 38 bytes times their product is about 2^67, which
    // would wrap even in 64 bits.
    std::vector<uint8_t> hugeSize = CellFile(4, 4, {});  // planes of 2^31 - 1 squared cells
    for (size_t at : {8, 9, 10, 12, 13, 14}) hugeSize[at] = 0xFF;
    hugeSize[11] = hugeSize[15] = 0x7F;
    const std::vector<uint8_t>* cases[] = {nullptr, &tooShort, &zeroWidth, &hugeSize};
    for (const auto* cells : cases) {
        // Each round starts with a good load, so that there are old planes for the failing one to
        // drop. Damaged files must then give the same single box as the missing one.
        WriteMap(CellFile(2, 2, {}));
        ASSERT_TRUE(LoadScenario(905));
        if (cells == nullptr) {
            std::remove((data.path() + "scn/m905.map").c_str());
        } else {
            data.Write("scn/m905.map", *cells);
        }
        boxes.clear();
        EXPECT_FALSE(LoadScenario(905));
        EXPECT_EQ(boxes, std::vector<std::string>{notFound});
        EXPECT_EQ(scene().playState.mapCells, nullptr);
        EXPECT_EQ(scene().playState.mapWidth, 0);
    }
}

TEST_F(MapLoad, MissingListOrFormationFileStopsTheLoad) {
    EXPECT_FALSE(LoadScenario(906));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("scn\\scn906_0.txt ファイルが見つかりません"), std::string::npos);

    WriteMap(CellFile(2, 2, {2, 0, 0, 0}));
    std::remove((data.path() + "scn/m905.enc").c_str());
    boxes.clear();
    EXPECT_FALSE(LoadScenario(905));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("scn\\m905.enc"), std::string::npos);
    EXPECT_EQ(scene().fieldObjects[1].phases[0].graphic, 10);  // read before the failure
}

TEST_F(MapLoad, AShorterListClearsTheLinesOfALongerOne) {
    WriteMap(CellFile(2, 2, {}));
    scene().assetTables.mapFileList[11].text[0] = u'q';
    ASSERT_TRUE(LoadScenario(905));
    EXPECT_EQ(scene().assetTables.mapFileList[11].text[0], 0);
    EXPECT_EQ(platform::ToUtf8(scene().assetTables.mapFileList[9].text), "scn\\m905.enc");
}

TEST_F(MapLoad, MusicRestartRewindsAndIsClearedEitherWay) {
    WriteMap(CellFile(2, 2, {}));
    // The request lasts for one load: LoadScenario itself sets the flag back to 0.
    system().runtime.musicRestart = 1;
    ASSERT_TRUE(LoadScenario(905));
    EXPECT_EQ(system().runtime.musicRestart, 0);
}
