// CLoadFile's save files: 65,536 bytes of little-endian fields at fixed offsets.
#include <memory>
#include <string>

// Upward, on purpose: a save carries the play time kept in System's run-time record.
#include "engine/System.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "state/CLoadFile.h"
#include "state/MapSceneEntity.h"
#include "state/ParameterFiles.h"
#include "state/ReplacingWrite.h"
#include "state/SaveFileLayout.h"

namespace {

using namespace save_layout;

int32_t Clamp(int32_t value, int32_t low, int32_t high) {
    return value < low ? low : (value > high ? high : value);
}

// The count is exclusive and a bad id becomes 0 rather than the nearest valid one, since a clamped
// id would silently name a different item, magic or character. With kItemCount at 304, id 303
// stays, while 304 and -1 both give 0.
int32_t IdOrEmpty(int32_t id, int32_t count) { return id >= 0 && id < count ? id : 0; }

// Values that index tables are brought into range; the rest are taken as they are.
void CheckSlotValues(SaveSlotImage& s) {
    // Runs on the parsed image in place, before anything copies it into the live tables. Level may
    // reach 99 because the level tables have 100 entries.
    for (SlotCharacterEntry& c : s.characters) {
        c.level = Clamp(c.level, 0, kMaxLevel);
        for (int32_t& id : c.equipment) id = IdOrEmpty(id, kItemCount);
        c.learnIndex = Clamp(c.learnIndex, 0, kLearnEntries);
        c.learnedBase = Clamp(c.learnedBase, 0, kLearnEntries);
        c.learnedMagicCount = Clamp(c.learnedMagicCount, 0, kLearnedMagicCapacity);
        for (int32_t& id : c.learnedMagic) id = IdOrEmpty(id, kMagicCount);
    }
    for (int32_t& id : s.inventoryItemIds) id = IdOrEmpty(id, kItemCount);
    s.inventoryCount = Clamp(s.inventoryCount, 0, kInventoryCapacity);
    s.mapId = IdOrEmpty(s.mapId, kMapNumberLimit);
    // The upper limit is 2,147,483,647 / 48 = 44,739,242 tiles. Multiplied back by 48 that is
    // 2,147,483,616, so the pixel position still fits an int32.
    s.playerTileX = Clamp(s.playerTileX, 0, kTileLimit);
    s.playerTileY = Clamp(s.playerTileY, 0, kTileLimit);
    for (int32_t& id : s.partyMembers) id = IdOrEmpty(id, kCharacterCount);
}

// The character fields a save keeps, either way between a character and its save entry.
template <typename From, typename To>
void CopySavedCharacterFields(const From& f, To& t) {
    // Both types must use the same member names, as one body serves saving and loading. Learned
    // magic is left out because the live lists sit in DataTables and not in the character record.
    t.level = f.level;
    t.exp = f.exp;
    t.expToNext = f.expToNext;
    t.hp = f.hp;
    t.en = f.en;
    t.mp = f.mp;
    for (int g = 0; g < 4; ++g) t.growth[g] = f.growth[g];
    t.hitRate = f.hitRate;
    t.evasion = f.evasion;
    t.magicHitRate = f.magicHitRate;
    t.magicEvasion = f.magicEvasion;
    t.criticalRate = f.criticalRate;
    for (int i = 0; i < 7; ++i) t.status[i] = f.status[i];
    for (int q = 0; q < 5; ++q) t.equipment[q] = f.equipment[q];
    t.backRow = f.backRow;
    t.learnIndex = f.learnIndex;
    t.learnedBase = f.learnedBase;
}

// The mirror of ApplySaveSlot: a field added to one has to be added to the other, or it is lost on
// a save and load. It only reads the live state.
void CaptureSlot(const MapSceneEntity& scene, const RuntimeState& rt, SaveSlotImage& s) {
    const DataTables& d = scene.dataTables;
    const PlayState& p = scene.playState;
    for (int i = 0; i < kCharacterCount; ++i) {
        const CharacterRecord& c = scene.characters[i];
        SlotCharacterEntry& e = s.characters[i];
        CopySavedCharacterFields(c, e);
        for (int m = 0; m < kSavedLearnedMagic; ++m)
            e.learnedMagic[m] = d.learnedMagic[i][m].magicId;
        e.learnedMagicCount = d.learnedMagicCount[i];
    }
    for (int i = 0; i < kSavedInventorySlots; ++i) {
        s.inventoryItemIds[i] = d.inventory[i].itemId;
        s.inventoryQuantities[i] = d.inventoryQuantity[i];
    }
    s.inventoryCount = d.inventoryCount;
    s.mapId = p.mapId;
    // Integer division drops the position within the tile: worldX 500 is saved as tile 10 and
    // comes back as 480.
    s.playerTileX = scene.fieldObjects[0].worldX / kTileSize;
    s.playerTileY = scene.fieldObjects[0].worldY / kTileSize;
    for (int i = 0; i < kPartySlots; ++i) s.partyMembers[i] = p.partyMembers[i];
    for (int i = 0; i < kCharacterCount; ++i) s.absentFlags[i] = p.absentFlags[i];
    s.gold = p.gold;
    // Play time comes from the run-time record and not from the scene, which is why that record is
    // passed in.
    s.playFramesLow = rt.playFramesLow;
    s.playFramesHigh = rt.playFramesHigh;
    for (int i = 0; i < kEventFlagCount; ++i) s.eventFlags[i] = p.eventFlags[i];
}

void ShowCannotWrite(std::u16string_view path) {
    std::u16string text(path);
    text += u" 書き込めません。";
    platform::ShowMessageBox(text, u"Message");
}

}  // namespace

// Slots count from 0 but file names from 1: slot 0 gives save0001.dat and slot 15 gives
// save0016.dat.
std::u16string SaveFileName(int slot) {
    const int number = slot + 1;
    std::u16string name = u"save0000.dat";
    // Fills the four zeros at indexes 7 down to 4, lowest digit first. For 16, '6' goes to index
    // 7, '1' to index 6, and the other two are written as '0'.
    for (int digit = 7, n = number; digit >= 4; --digit, n /= 10) {
        name[digit] = static_cast<char16_t>(u'0' + n % 10);
    }
    return name;
}

// Fills only the slot's image; the running game is untouched until ApplySaveSlot. A slot out of
// range fails without a message, a file that cannot be opened shows one.
bool CLoadFile::ReadSaveFile(std::u16string_view path, int slot) {
    if (slot < 0 || slot >= kSaveSlotCount) return false;
    platform::File file;
    if (!file.Open(path, platform::File::Mode::Read)) {
        ShowMissingFileMessage(path);
        return false;
    }
    auto bytes = std::make_unique<uint8_t[]>(kSaveFileBytes);  // a short file reads as zeros
    file.Read(bytes.get(), kSaveFileBytes, nullptr);
    file.Close();
    SaveSlotImage& image = mapScene_->saveSlots[slot];
    ParseSaveBytes(bytes.get(), image);
    // Has to follow the parse directly: ApplySaveSlot copies the image without checking it again.
    CheckSlotValues(image);
    return true;
}

// Copies the slot's image over the live state and expects values already brought into range. It
// sets the map number and position but loads no map itself.
void CLoadFile::ApplySaveSlot(int slot) {
    if (slot < 0 || slot >= kSaveSlotCount) return;
    MapSceneEntity& scene = *mapScene_;
    const SaveSlotImage& s = scene.saveSlots[slot];
    DataTables& d = scene.dataTables;
    PlayState& p = scene.playState;
    // 1. The characters and their learned magic.
    for (int i = 0; i < kCharacterCount; ++i) {
        const SlotCharacterEntry& e = s.characters[i];
        CharacterRecord& c = scene.characters[i];
        CopySavedCharacterFields(e, c);
        for (int m = 0; m < kSavedLearnedMagic; ++m)
            d.learnedMagic[i][m].magicId = e.learnedMagic[m];
        d.learnedMagicCount[i] = e.learnedMagicCount;
    }
    // 2. The inventory and the map.
    for (int i = 0; i < kSavedInventorySlots; ++i) {
        d.inventory[i].itemId = s.inventoryItemIds[i];
        d.inventoryQuantity[i] = s.inventoryQuantities[i];
    }
    d.inventoryCount = s.inventoryCount;
    p.mapId = s.mapId;
    // 3. The player on the saved tile's corner.
    scene.fieldObjects[0].worldX = s.playerTileX * kTileSize;
    scene.fieldObjects[0].worldY = s.playerTileY * kTileSize;
    // 4. Party, gold, play time and the event flags.
    for (int i = 0; i < kPartySlots; ++i) p.partyMembers[i] = s.partyMembers[i];
    for (int i = 0; i < kCharacterCount; ++i) p.absentFlags[i] = s.absentFlags[i];
    p.gold = s.gold;
    // Play time goes back to System's record, the same place CaptureSlot took it from.
    system_->runtime.playFramesLow = s.playFramesLow;
    system_->runtime.playFramesHigh = s.playFramesHigh;
    for (int i = 0; i < kEventFlagCount; ++i) p.eventFlags[i] = s.eventFlags[i];
}

// Saves the live state, not what the slot held before.
bool CLoadFile::WriteSaveFile(std::u16string_view path, int slot) {
    if (slot < 0 || slot >= kSaveSlotCount) return false;
    // The image becomes the slot's only once its file is safely in place.
    auto image = std::make_unique<SaveSlotImage>();
    CaptureSlot(*mapScene_, system_->runtime, *image);
    // make_unique zeroes the array, which BuildSaveBytes requires; bytes that no field covers are
    // therefore written as 0.
    auto bytes = std::make_unique<uint8_t[]>(kSaveFileBytes);
    BuildSaveBytes(*image, bytes.get());
    // On failure both the old file and the slot's image stay as they were, so the two still agree.
    if (!WriteFileReplacing(path, bytes.get(), kSaveFileBytes)) {
        ShowCannotWrite(path);
        return false;
    }
    mapScene_->saveSlots[slot] = *image;
    return true;
}
