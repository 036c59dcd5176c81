// Entering a field map: the list names and LoadScenario, and Game::LoadMap, the part of Game
// that reads a map's cell planes, objects, formations and pictures.
#include "field/MapLoad.h"

#include <bit>
#include <cstring>
#include <memory>
#include <string>

#include "engine/Game.h"
#include "engine/System.h"
#include "engine/audio/COggVStm.h"
#include "engine/render/CReSur.h"
#include "engine/render/TextureSlot.h"
#include "field/CBGVuDX.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "state/CLoadFile.h"
#include "state/MapSceneEntity.h"
#include "state/ParameterFiles.h"

namespace {

constexpr size_t kCellHeaderBytes = 20;
constexpr size_t kPhaseRecordBytes = 256;
// A phase file holds 1,024 records; only the first kFieldObjectCount are objects, so the
// rest is never read.
constexpr size_t kPhaseBytesUsed = kFieldObjectCount * kPhaseRecordBytes;
constexpr size_t kFormationFileBytes = 65536;
constexpr size_t kFormationRecordBytes = 256;
// The monster sheets' slots end where the glyph pages begin, so this count bounds the picture
// numbers.
constexpr int kMonsterPictureCount = TextureSlot::GlyphPages - TextureSlot::MonsterSheets;

constexpr char16_t kCommonListName[] = u"scn\\scn000_2.txt";

std::u16string DataPath(const System& system, const char16_t* name) {
    return std::u16string(system.runtime.dataRoot) + name;
}

// The file named by line `line` of the map's file list.
std::u16string MapFilePath(const System& system, const AssetTables& assets, int line) {
    const FileName16& entry = assets.mapFileList[line];
    return std::u16string(system.runtime.dataRoot) +
           std::u16string(entry.text, platform::BoundedLength(entry.text, 36));
}

int32_t ReadInt16(const uint8_t* p) {
    // The low byte comes first, and the cast through 16 bits keeps the sign: FE FF reads as -2.
    return static_cast<int16_t>(static_cast<uint16_t>(p[0] | p[1] << 8));
}

// Up to `size` bytes of a file into the cleared buffer, so that a short file reads as zeros.
bool ReadFrontInto(const std::u16string& path, uint8_t* bytes, size_t size) {
    std::memset(bytes, 0, size);
    return CLoadFile().ReadFileBytes(path, bytes, size);
}

// Returns null when the read fails; otherwise the caller owns the buffer.
std::unique_ptr<uint8_t[]> ReadFront(const std::u16string& path, size_t size) {
    auto bytes = std::make_unique_for_overwrite<uint8_t[]>(size);
    if (!ReadFrontInto(path, bytes.get(), size)) return nullptr;
    return bytes;
}

// The size is zeroed with the pointer, so loops over the map run no turns while there are no
// cells.
void DropCells(PlayState& play) {
    delete[] play.mapCells;
    play.mapCells = nullptr;
    play.mapWidth = 0;
    play.mapHeight = 0;
}

// The cell planes. A file whose header claims more planes than it holds, or a size of zero
// or less, is refused like a missing one: the old planes are gone either way.
bool LoadCells(const std::u16string& path, PlayState& play) {
    DropCells(play);
    platform::File file;
    uint8_t header[kCellHeaderBytes] = {};
    size_t got = 0;
    if (file.Open(path, platform::File::Mode::Read) && file.Read(header, sizeof(header), &got) &&
        got == sizeof(header)) {
        const int64_t width = ReadInt32(header + 8);
        const int64_t height = ReadInt32(header + 12);
        // Compared by division, so that no header can make the size overflow.
        const int64_t cellBytes = 2 * kMapPlanes;
        const int64_t room = file.Size() - static_cast<int64_t>(kCellHeaderBytes);
        // If the file has room for 5,000 cells per plane, a width of 100 allows 50 rows: height 50
        // passes and 51 is refused. The sizes must be tested as positive before the division.
        if (width > 0 && height > 0 && room / cellBytes / width >= height) {
            const int64_t bytes = cellBytes * width * height;
            auto* cells = new uint16_t[static_cast<size_t>(bytes / 2)];
            if (file.Read(cells, static_cast<size_t>(bytes), &got) &&
                got == static_cast<size_t>(bytes)) {
                // The cells are stored low byte first, so a big-endian machine swaps each one
                // after reading.
                if constexpr (std::endian::native == std::endian::big) {
                    for (int64_t i = 0; i < bytes / 2; ++i) {
                        cells[i] = static_cast<uint16_t>(cells[i] << 8 | cells[i] >> 8);
                    }
                }
                // Ownership passes to the play state only after a full read, and DropCells frees
                // it later. A short read frees the buffer instead.
                play.mapCells = cells;
                play.mapWidth = static_cast<int32_t>(width);
                play.mapHeight = static_cast<int32_t>(height);
                return true;
            }
            delete[] cells;
        }
    }
    // Every failure arrives here, so a damaged file gives the same message as a missing one.
    ShowMissingFileMessage(path);
    return false;
}

// A facing byte as its FacingCode; a byte past the eight facings faces up.
int32_t FacingFromByte(uint8_t value) { return value < 8 ? value * 10 : 0; }

void StorePhase(const uint8_t* record, FieldObject& object, int phase, bool setFacing) {
    FieldObjectPhase& b = object.phases[phase];
    // Cleared beforehand so that fields not read from the record do not keep the previous map's
    // values.
    ZeroRecord(b);
    b.graphic = record[0];
    b.drawStyle = record[1];
    b.initialFacing = FacingFromByte(record[2]);
    b.movementKind = record[3];
    b.restoreFacing = record[4];
    b.eventEnabled = record[5];
    b.turnToTalker = record[6];
    b.frameMode = record[7];
    b.triggerKind = record[8];
    // Each phase overwrites the object's facing, so after loading it is that of the last phase
    // file.
    if (setFacing) object.facing = b.initialFacing;
}

// One buffer serves the eight phase files in turn, cleared before each.
bool LoadObjectPhases(const System& system, MapSceneEntity& scene) {
    const auto bytes = std::make_unique_for_overwrite<uint8_t[]>(kPhaseBytesUsed);
    for (int k = 0; k < kStoryPhases; ++k) {
        if (!ReadFrontInto(MapFilePath(system, scene.assetTables, k + 1), bytes.get(),
                           kPhaseBytesUsed)) {
            return false;
        }
        for (int j = 0; j < kFieldObjectCount; ++j) {
            // Object 0 gets its phases but keeps the facing it already has.
            StorePhase(bytes.get() + j * kPhaseRecordBytes, scene.fieldObjects[j], k, j >= 1);
        }
    }
    return true;
}

// Objects 1..254 start on the earliest cell of plane 18 that holds their number + 1 (rows
// from the top, each from the left); an object on no cell is absent at (0, 0).
void PlaceObjectsFromPlane(MapSceneEntity& scene) {
    const PlayState& play = scene.playState;
    bool found[kFieldObjectCount] = {};
    // All are marked absent before the scan, so one that the plane does not mention stays absent.
    for (int o = 1; o < kFieldObjectCount; ++o) {
        FieldObject& object = scene.fieldObjects[o];
        object.absent = 1;
        object.worldX = 0;
        object.worldY = 0;
    }
    // Widened before multiplying, so that the plane offset is computed in 64 bits.
    const int64_t planeSize = static_cast<int64_t>(play.mapWidth) * play.mapHeight;
    const uint16_t* plane = play.mapCells + kStartPlane * planeSize;
    for (int y = 0; y < play.mapHeight; ++y) {
        for (int x = 0; x < play.mapWidth; ++x) {
            // A cell of 5 at x 3, y 2 puts object 4 three tiles across and two down. Cells 0 and 1
            // give -1 and 0, which the next line skips.
            const int o = plane[static_cast<int64_t>(y) * play.mapWidth + x] - 1;
            if (o < 1 || o >= kFieldObjectCount || found[o]) continue;
            found[o] = true;
            FieldObject& object = scene.fieldObjects[o];
            object.absent = 0;
            object.worldX = kTileSize * x;
            object.worldY = kTileSize * y;
        }
    }
    CBGVuDX camera;
    // Runs after the scan because the positions must be final, and covers absent objects too.
    for (int o = 1; o < kFieldObjectCount; ++o) camera.PlaceObject(o);
}

// The upper bound is included; any kind outside the range becomes 0.
int32_t CheckedMonsterKind(int32_t kind) { return kind >= 0 && kind <= kMonsterKinds ? kind : 0; }

// A picture number out of range falls back to the earliest monster slot, so the result cannot
// reach the glyph pages.
int32_t MonsterPictureSlot(int32_t picture) {
    return TextureSlot::MonsterSheets +
           (picture >= 0 && picture < kMonsterPictureCount ? picture : 0);
}

bool LoadFormations(const System& system, MapSceneEntity& scene) {
    auto bytes = ReadFront(MapFilePath(system, scene.assetTables, 9), kFormationFileBytes);
    if (!bytes) return false;
    PlayState& play = scene.playState;
    for (int f = 0; f < kFormationCount; ++f) {
        // Five lists of 16-bit values start 16 bytes apart, one value per enemy, with the class at
        // byte 80. Enemy 3 has its kind at byte 6, its picture at 22 and its size class at 38.
        const uint8_t* r = bytes.get() + f * kFormationRecordBytes;
        for (int e = 0; e < kEnemySlots; ++e) {
            play.formations[f][e] = CheckedMonsterKind(ReadInt16(r + 2 * e));
            play.formationMonsterTexture[f][e] = MonsterPictureSlot(ReadInt16(r + 16 + 2 * e));
            play.formationSizeClass[f][e] = ReadInt16(r + 32 + 2 * e);
            play.formationSheetQuadrant[f][e] = ReadInt16(r + 48 + 2 * e);
            play.formationSheetCell[f][e] = ReadInt16(r + 64 + 2 * e);
        }
        play.formationClass[f] = ReadInt16(r + 80);
    }
    return true;
}

}  // namespace

// The number is always written as three digits: 7 gives "scn007_0.txt" and "scn007_1.txt" in the
// scn folder.
void BuildScenarioListNames(int mapNumber, char16_t (&mapList)[42], char16_t (&textureList)[42]) {
    const auto digit = [](int value) {
        // A part outside 0 to 9 becomes 0, so 1234 gives "034", as its hundreds part is 12.
        return value >= 0 && value <= 9 ? static_cast<char16_t>(u'0' + value) : u'0';
    };
    char16_t digits[4] = {digit(mapNumber / 100), digit(mapNumber / 10 % 10), digit(mapNumber % 10),
                          0};
    const std::u16string stem = std::u16string(u"scn\\scn") + digits;
    platform::CopyText(mapList, 42, stem + u"_0.txt");
    platform::CopyText(textureList, 42, stem + u"_1.txt");
}

bool LoadScenario(int mapNumber) {
    char16_t mapList[42];
    char16_t textureList[42];
    BuildScenarioListNames(mapNumber, mapList, textureList);
    return g_game->LoadMap(mapList, textureList, kCommonListName);
}

bool Game::LoadMap(const char16_t* mapListName, const char16_t* textureListName,
                   const char16_t* commonListName) {
    MapSceneEntity& scene = *mapScene;
    CLoadFile files(system, mapScene);
    // Must come before anything that calls MapFilePath, which reads the list this fills.
    if (!files.LoadMapFileList(DataPath(*system, mapListName))) return false;
    if (!LoadCells(MapFilePath(*system, scene.assetTables, 0), scene.playState)) return false;
    if (!LoadObjectPhases(*system, scene)) return false;

    CBGVuDX().PlaceObject(0);
    // Needs the cells loaded above, since it scans their start plane.
    PlaceObjectsFromPlane(scene);

    if (!files.LoadMapTextureList(DataPath(*system, textureListName))) return false;
    // Each reload follows the list that was read for it, so the two pairs must keep their order.
    if (!CReSur().Reload(2)) return false;
    if (!files.LoadCommonFileList(DataPath(*system, commonListName))) return false;
    if (!CReSur().Reload(3)) return false;
    if (!LoadFormations(*system, scene)) return false;

    RuntimeState& rt = system->runtime;
    // Reached only when every stage succeeded, so a failed load leaves the restart request
    // standing.
    if (rt.musicRestart == 1) RewindMusicTrack(rt.currentMusic);
    rt.musicRestart = 0;
    return true;
}
