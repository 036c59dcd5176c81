/*
 * Turns the text source of each field map into three binary files and a file-name list that share
 * the map's number. BuildMaps reads the legend once, then takes the maps one at a time: ReadMap
 * checks a source and gathers its rows, objects, start cells and formations in a MapSource, and
 * CellFile, PhaseFile and FormationFile each lay part of that out in a zero-filled byte image at
 * fixed offsets. Words in the sources become numbers through static lookup tables. Bad input
 * throws BuildError, which is not caught here, so the files of maps built earlier stay on disk
 * when a later map fails.
 */
#include "tools/databuilder/Maps.h"

#include <array>
#include <cstdio>
#include <map>
#include <sstream>

#include "tools/databuilder/GraphicsPlan.h"
#include "tools/databuilder/Output.h"
#include "tools/databuilder/Source.h"
#include "tools/databuilder/TileCatalog.h"

namespace databuilder {
namespace {

namespace fs = std::filesystem;

// Planes follow one another in the cell file, each with one 16-bit value per cell. CellFile writes
// the six planes named below; the other thirteen stay zero.
constexpr int kPlaneCount = 19;
constexpr int kGroundPlane = 0, kAnimatedPlane = 1, kPropPlane = 3, kUpperPlane = 10;
constexpr int kCollisionPlane = 17, kStartPlane = 18;
// ReadMap fills object 0 itself, so a source may number its objects 1 to 254. Starts are stored as
// id + 1, which makes 255 the largest value on the start plane.
constexpr int kObjectCount = 255;
constexpr int kFormationCount = 200;

// The words a legend row may use for tiles. A value does not tell which sheet it belongs to: grass
// and bush are both Cell(0, 1), the number 1. The legend column decides the plane, so a name has
// to stand in the column that suits its sheet.
const std::map<std::string, uint16_t>& TileNames() {
    using namespace tiles;
    static const std::map<std::string, uint16_t> names = {
        {"-", 0},
        {"grass", ground::kGrass},
        {"grass_dark", ground::kGrassDark},
        {"path", ground::kPath},
        {"sand", ground::kSand},
        {"dirt", ground::kDirt},
        {"flowers", ground::kFlowers},
        {"wood_floor", ground::kWoodFloor},
        {"stone_floor", ground::kStoneFloor},
        {"carpet", ground::kCarpet},
        {"cave_floor", ground::kCaveFloor},
        {"bridge", ground::kBridge},
        {"stairs", ground::kStairs},
        {"stone_wall", ground::kStoneWall},
        {"wood_wall", ground::kWoodWall},
        {"cave_wall", ground::kCaveWall},
        {"brick_wall", ground::kBrickWall},
        {"counter", ground::kCounter},
        {"roof_red", ground::kRoofRed},
        {"roof_blue", ground::kRoofBlue},
        {"roof_green", ground::kRoofGreen},
        {"roof_brown", ground::kRoofBrown},
        {"roof_edge", ground::kRoofEdge},
        {"doorway", ground::kDoorway},
        {"window_wall", ground::kWindowWall},
        {"black", ground::kBlack},
        {"water", animated::kWater},
        {"water_shore", animated::kWaterShore},
        {"lava", animated::kLava},
        {"torch", animated::kTorch},
        {"fountain", animated::kFountain},
        {"fountain_top_right", animated::kFountainTopRight},
        {"fountain_bottom_left", animated::kFountainBottomLeft},
        {"fountain_bottom_right", animated::kFountainBottomRight},
        {"tree_trunk", props::kTreeTrunk},
        {"bush", props::kBush},
        {"rock", props::kRock},
        {"sign", props::kSign},
        {"pot", props::kPot},
        {"barrel", props::kBarrel},
        {"bed", props::kBed},
        {"table", props::kTable},
        {"shelf", props::kShelf},
        {"fence", props::kFence},
        {"well", props::kWell},
        {"crate", props::kCrate},
        {"stalagmite", props::kStalagmite},
        {"sign_inn", props::kSignInn},
        {"sign_arms", props::kSignArms},
        {"sign_tools", props::kSignTools},
        {"shadow", overlays::kShadow},
        {"tree_top", upper::kTreeTop},
        {"roof_overhang", upper::kRoofOverhang},
        {"roof_overhang_blue", upper::kRoofOverhangBlue},
        {"roof_overhang_green", upper::kRoofOverhangGreen},
        {"roof_overhang_brown", upper::kRoofOverhangBrown},
        {"arch_top", upper::kArchTop},
    };
    return names;
}

// One legend character: the tiles it lays on each plane and its collision value.
struct LegendEntry {
    // ReadLegend fills an entry by position, so the order of these fields must follow the legend
    // columns after the key. upperHere and upperAbove both go to the upper plane, the second one
    // row higher, which lets a trunk cell carry its own tree top.
    uint16_t ground = 0, animated = 0, prop = 0, upperHere = 0, upperAbove = 0;
    int collision = 0;
};

// A row that is too short yields an empty name, which is not in the table and is rejected; a plane
// left bare on purpose needs "-".
uint16_t Tile(const TableRow& row, size_t column) {
    std::string name = CellText(row, column);
    auto found = TileNames().find(name);
    if (found == TileNames().end()) throw BuildError(row.where + ": unknown tile \"" + name + "\"");
    // A catalogue entry at cell (0, 0) would be value 0, which the game draws as nothing.
    if (name != "-" && found->second == 0)
        throw BuildError(row.where + ": tile \"" + name + "\" is value 0");
    return found->second;
}

// legend.tsv columns: char ground animated prop upper_here upper_above collision.
std::map<char, LegendEntry> ReadLegend(const fs::path& path) {
    std::map<char, LegendEntry> legend;
    for (const TableRow& row : ReadTable(path)) {
        std::string key = CellText(row, 0);
        // The size is in bytes, so the key must be a single-byte character, just as a layout row
        // uses one byte per cell.
        if (key.size() != 1) throw BuildError(row.where + ": a legend key is one character");
        LegendEntry entry{Tile(row, 1), Tile(row, 2), Tile(row, 3),
                          Tile(row, 4), Tile(row, 5), CellInt(row, 6)};
        if (entry.collision < 0 || entry.collision > 2) throw BuildError(row.where + ": collision");
        // A key that appears again replaces the earlier entry.
        legend[key[0]] = entry;
    }
    return legend;
}

// The nine bytes of an object phase record.
struct PhaseRecord {
    // Member order matters: ReadMap builds the record of object 0 by position. The defaults are
    // what an object keeps when the source never places it: invisible, facing down and with its
    // event off.
    int graphic = graphics::kInvisible, drawStyle = 1, facing = 1, movement = 0, restoreFacing = 0,
        eventEnabled = 0, turnToTalker = 0, frameMode = 0, trigger = 0;
};

// The words a person line may use as its look; the value becomes the record's graphic. The table
// is built on the first call and shared after that.
const std::map<std::string, int>& LookNames() {
    using namespace graphics;
    static const std::map<std::string, int> names = {
        {"hero", kHero40},
        {"man", kMan},
        {"woman", kWoman},
        {"elder", kElder},
        {"child", kChild},
        {"shopkeeper", kShopkeeper},
        {"innkeeper", kInnkeeper},
        {"guard", kGuard},
        {"priest", kPriest},
        {"merchant", kMerchant},
        {"farmer", kFarmer},
        {"soldier", kSoldier},
        {"sage", kSage},
        {"cat", kCat},
        {"dog", kDog},
        {"boss", kBossMonster},
        {"sign", kSign},
        {"gatekeeper", kEventGatekeeper},
        {"passer_a", kEventPasserA},
        {"passer_b", kEventPasserB},
        {"wanderer", kEventWanderer},
        {"second_shopkeeper", kEventShopkeeper},
        {"hero41", kHero41},
        {"hero42", kHero42},
        {"hero43", kHero43},
        {"hero44", kHero44},
    };
    return names;
}

// The codes are not consecutive: right is 5, not 3. They reach the file unchanged, so they must
// not be derived from a position in a list.
int FacingByte(const std::string& name, const std::string& where) {
    static const std::map<std::string, int> facings = {
        {"up", 0}, {"down", 1}, {"left", 2}, {"right", 5}};
    auto found = facings.find(name);
    if (found == facings.end()) throw BuildError(where + ": unknown facing \"" + name + "\"");
    return found->second;
}

// "object id x y kind [look] [facing]": kind exit, door, chest, person, hidden.
PhaseRecord ObjectRecord(const std::vector<std::string>& words, const std::string& where) {
    // Needs at least five words, which ReadMap checks before it calls.
    const std::string& kind = words[4];
    PhaseRecord record;
    if (kind == "exit") {
        record.graphic = graphics::kExitMarker;
        record.trigger = 1;
    } else if (kind == "door") {
        record.graphic = graphics::kDoorClosed;
        record.eventEnabled = 1;
    } else if (kind == "chest") {
        record.graphic = graphics::kChestClosed;
        record.eventEnabled = 1;
    } else if (kind == "person") {
        // A person has its look in word 5 and its facing in word 6: "object 3 10 5 person elder
        // left" gives the elder's graphic and facing 2.
        if (words.size() < 7) throw BuildError(where + ": a person needs a look and a facing");
        auto look = LookNames().find(words[5]);
        if (look == LookNames().end()) throw BuildError(where + ": unknown look " + words[5]);
        record.graphic = look->second;
        record.drawStyle = 0;
        record.facing = FacingByte(words[6], where);
        record.restoreFacing = 1;
        record.eventEnabled = 1;
        record.turnToTalker = 1;
    } else if (kind == "hidden") {
        // Invisible until the story gives it a look; then it talks like a person.
        record.trigger = 1;
        record.restoreFacing = 1;
        record.turnToTalker = 1;
    } else {
        throw BuildError(where + ": unknown object kind \"" + kind + "\"");
    }
    // The other kinds have no look, so their word 5 is an optional facing: "object 4 6 2 chest up"
    // gives 0, and without "up" the facing stays 1.
    if (kind != "person" && words.size() > 5) record.facing = FacingByte(words[5], where);
    return record;
}

// Wraps the word in a one-cell row so that CellInt does the parsing and its error names the map
// line.
int Number(const std::string& word, const std::string& where) {
    TableRow single{where, {word}};
    return CellInt(single, 0);
}

// Splits at runs of white space; a blank line gives an empty vector.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::stringstream in(text);
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

// A map as read from its source.
struct MapSource {
    // Both stay 0 until the size line is read.
    int width = 0, height = 0;
    std::vector<std::string> rows;
    // Indexed by object number. Objects that are never placed still get a record in the phase
    // file.
    std::array<PhaseRecord, kObjectCount> objects{};
    // Placed objects in source order; object 0 is not among them.
    std::vector<std::array<int, 3>> starts;  // object, x, y
    std::map<int, std::vector<int>> formations;
};

// Reads in two modes, commands and layout rows. The size line must come before objects and layout,
// because both are checked against it as they are read: with the width still 0, even an object at
// x = 0 counts as outside the map.
MapSource ReadMap(const fs::path& path) {
    MapSource map;
    for (int k = 1; k < kObjectCount; ++k) map.objects[k] = PhaseRecord{};
    // By position: the hero's graphic, draw style 0 like a person's, facing down, the rest off.
    // Object lines cannot change this record, since they reject number 0.
    map.objects[0] = PhaseRecord{graphics::kHero40, 0, 1, 0, 0, 0, 0, 0, 0};
    bool inLayout = false;
    for (const SourceLine& line : ReadAllLines(path)) {
        // Layout rows are taken whole, before the word split and the comment test, so a space or a
        // leading '#' inside the layout is a cell like any other.
        if (inLayout) {
            if (line.text == "end") {
                inLayout = false;
            } else {
                if (static_cast<int>(line.text.size()) != map.width) {
                    throw BuildError(line.where + ": row is not " + std::to_string(map.width) +
                                     " characters wide");
                }
                map.rows.push_back(line.text);
            }
            continue;
        }
        std::vector<std::string> words = Words(line.text);
        // The empty test must come first, since a blank line has no words[0] to look at.
        if (words.empty() || words[0][0] == '#') continue;
        if (words[0] == "size" && words.size() == 3) {
            map.width = Number(words[1], line.where);
            map.height = Number(words[2], line.where);
        } else if (words[0] == "layout") {
            inLayout = true;
        } else if (words[0] == "object" && words.size() >= 5) {
            int id = Number(words[1], line.where);
            int x = Number(words[2], line.where), y = Number(words[3], line.where);
            if (id < 1 || id >= kObjectCount) throw BuildError(line.where + ": bad object number");
            if (x < 0 || y < 0 || x >= map.width || y >= map.height) {
                throw BuildError(line.where + ": object outside the map");
            }
            // The start list doubles as the record of used numbers, so a second line for the same
            // object fails instead of giving it two start cells.
            for (const auto& start : map.starts) {
                if (start[0] == id) throw BuildError(line.where + ": object placed twice");
            }
            map.objects[id] = ObjectRecord(words, line.where);
            map.starts.push_back({id, x, y});
        } else if (words[0] == "formation" && words.size() >= 3 && words.size() <= 8) {
            // Eight words at most leave room for six kinds, slots 0 to 5. The formation record has
            // space for eight 16-bit slots per field, so a slot cannot spill into the next field.
            // A formation number given again replaces the earlier one.
            int id = Number(words[1], line.where);
            if (id < 0 || id >= kFormationCount) throw BuildError(line.where + ": bad formation");
            std::vector<int> kinds;
            for (size_t w = 2; w < words.size(); ++w) kinds.push_back(Number(words[w], line.where));
            map.formations[id] = kinds;
        } else {
            throw BuildError(line.where + ": cannot read \"" + line.text + "\"");
        }
    }
    // Also catches a source with no size line, whose width and height are still 0.
    if (map.width < 28 || map.height < 17) throw BuildError(path.string() + ": map too small");
    // CellFile indexes the rows up to the height without a check of its own, so the count has to
    // match here. A source without a layout fails as well.
    if (static_cast<int>(map.rows.size()) != map.height) {
        throw BuildError(path.string() + ": layout has the wrong number of rows");
    }
    return map;
}

// Layout: a 20-byte header, then the planes, each row by row. A 28 by 17 map has 476 cells per
// plane, so the file takes 20 + 2 * 19 * 476 = 18,108 bytes.
Bytes CellFile(const MapSource& map, const std::map<char, LegendEntry>& legend,
               const std::string& where) {
    const size_t w = map.width, h = map.height, planeSize = w * h;
    Bytes bytes(20 + 2 * kPlaneCount * planeSize);
    // Seven characters and the closing zero fill bytes 0 to 7. Bytes 16 to 19 of the header are
    // not written and stay zero.
    const char kMagic[] = "TVMAP01";
    for (int i = 0; i < 8; ++i) bytes.Put8(i, kMagic[i]);
    bytes.Put32(8, map.width);
    bytes.Put32(12, map.height);
    auto put = [&](int plane, size_t x, size_t y, uint16_t value) {
        // On a 28 by 17 map, plane 3 at x = 2, y = 1 is value 3 * 476 + 28 + 2 = 1458, at byte 20
        // + 2916 = 2936.
        bytes.Put16(20 + 2 * (plane * planeSize + y * w + x), value);
    };
    for (size_t y = 0; y < h; ++y) {
        for (size_t x = 0; x < w; ++x) {
            auto found = legend.find(map.rows[y][x]);
            if (found == legend.end()) {
                throw BuildError(where + ": row " + std::to_string(y) +
                                 " uses a character "
                                 "missing from the legend: '" +
                                 map.rows[y][x] + "'");
            }
            const LegendEntry& entry = found->second;
            put(kGroundPlane, x, y, entry.ground);
            put(kAnimatedPlane, x, y, entry.animated);
            put(kPropPlane, x, y, entry.prop);
            if (entry.upperHere) put(kUpperPlane, x, y, entry.upperHere);
            // Rows run from top to bottom, so this write comes after the cell above has laid its
            // own upperHere and replaces it. Skipping zero keeps that tile when nothing reaches up
            // from below. The top row has no row above, and y - 1 would wrap around because y is
            // unsigned.
            if (entry.upperAbove && y > 0) put(kUpperPlane, x, y - 1, entry.upperAbove);
            put(kCollisionPlane, x, y, static_cast<uint16_t>(entry.collision));
        }
    }
    std::vector<bool> taken(planeSize, false);
    for (const auto& [id, x, y] : map.starts) {
        // One start cell holds one object, and an object starts on one cell.
        size_t cell = static_cast<size_t>(y) * w + x;
        // The plane has one value per cell, so a second object would overwrite the first.
        if (taken[cell]) throw BuildError(where + ": two objects start on one cell");
        taken[cell] = true;
        // Stored as id + 1 so that 0 can mean an empty cell: object 1 is written as 2.
        put(kStartPlane, x, y, static_cast<uint16_t>(id + 1));
    }
    return bytes;
}

// One 256-byte record per object, found by its number: object 3 starts at byte 768. The first nine
// bytes of a record are filled and the rest stay zero.
Bytes PhaseFile(const MapSource& map) {
    Bytes bytes(256 * kObjectCount);
    for (int k = 0; k < kObjectCount; ++k) {
        const PhaseRecord& r = map.objects[k];
        const int fields[9] = {r.graphic,      r.drawStyle,     r.facing,
                               r.movement,     r.restoreFacing, r.eventEnabled,
                               r.turnToTalker, r.frameMode,     r.trigger};
        for (int f = 0; f < 9; ++f) bytes.Put8(256 * k + f, fields[f]);
    }
    return bytes;
}

// The monster sheet cell of a kind: its group's picture, Small, top-left quadrant.
void PutMonsterLook(Bytes& bytes, size_t record, int slot, int kind, const std::string& where) {
    // A picture of -1 means no group has claimed the kind yet.
    int picture = -1, size = monsters::kSizeSmall, cell = 0;
    for (int g = 0; g < monsters::kGroupCount; ++g) {
        int first = monsters::kGroupFirstKind[g];
        // A group covers four consecutive kinds, and the offset within it picks the cell: if a
        // group starts at kind 5, kind 7 gets cell 2.
        if (kind >= first && kind < first + 4) {
            picture = monsters::GroupPicture(g);
            cell = kind - first;
        }
    }
    // Tested after the loop so that the boss's picture and large size win over a group match.
    if (kind == monsters::kBossKind) {
        picture = monsters::kBossPicture;
        size = monsters::kSizeLarge;
    }
    if (picture < 0)
        throw BuildError(where + ": monster kind " + std::to_string(kind) +
                         " is not a real monster");
    // Each field is a run of 16-bit values by slot, 16 bytes after the previous field; the kinds
    // themselves fill the run at offset 0. In formation 12, slot 2 has its kind at byte 3072 + 4
    // and its picture at 3072 + 16 + 4 = 3092.
    bytes.Put16(record + 16 + 2 * slot, picture);
    bytes.Put16(record + 32 + 2 * slot, size);
    bytes.Put16(record + 48 + 2 * slot, 0);
    bytes.Put16(record + 64 + 2 * slot, cell);
}

// Formations the source does not list stay all zero. Slots fill from 0 without gaps, in the order
// the kinds were written.
Bytes FormationFile(const MapSource& map, const std::string& where) {
    Bytes bytes(256 * kFormationCount);
    for (const auto& [id, kinds] : map.formations) {
        size_t record = 256 * static_cast<size_t>(id);
        for (size_t slot = 0; slot < kinds.size(); ++slot) {
            bytes.Put16(record + 2 * slot, kinds[slot]);
            PutMonsterLook(bytes, record, static_cast<int>(slot), kinds[slot], where);
        }
    }
    return bytes;
}

// snprintf cuts off what does not fit in 32 bytes. The patterns used here give at most 17
// characters for a three-digit number.
std::string MapName(const char* pattern, int number) {
    char name[32];
    std::snprintf(name, sizeof name, pattern, number);
    return name;
}

}  // namespace

// A map is built only if its number is here, and each number needs its own source file; the
// numbers jump from 907 to 910.
const std::vector<int>& MapNumbers() {
    static const std::vector<int> numbers = {900, 901, 902, 903, 904, 905, 906, 907,
                                             910, 911, 912, 913, 914, 915, 916, 917};
    return numbers;
}

void BuildMaps(const fs::path& content, const fs::path& dataDir) {
    std::map<char, LegendEntry> legend = ReadLegend(content / "maps/legend.tsv");
    for (int number : MapNumbers()) {
        fs::path source = content / "maps" / (std::to_string(number) + ".txt");
        // The whole source is checked before a file of this map is written, but legend gaps,
        // shared start cells and unknown monsters show up only in the steps below.
        MapSource map = ReadMap(source);
        std::string cells = MapName("scn\\map%03d.dat", number);
        std::string phases = MapName("scn\\obj%03d.dat", number);
        std::string formations = MapName("scn\\frm%03d.dat", number);
        WriteGameFile(dataDir, cells, CellFile(map, legend, source.filename().string()));
        WriteGameFile(dataDir, phases, PhaseFile(map));
        WriteGameFile(dataDir, formations, FormationFile(map, source.filename().string()));
        // Every story phase reads the same object file: the story never leaves phase 0.
        std::vector<std::u16string> list{ToUtf16(cells)};
        // Order matters in this list: the cell file, eight object entries, then the formation
        // file, ten names in all.
        for (int phase = 0; phase < 8; ++phase) list.push_back(ToUtf16(phases));
        list.push_back(ToUtf16(formations));
        WriteGameFile(dataDir, MapName("scn\\scn%03d_0.txt", number), FileNameList(list, 960));
    }
}

}  // namespace databuilder
