// Save files: any bytes read into a slot image, applied to the live state and recomputed as
// the title does, leave every value that indexes a table inside it.
#include <memory>

#include "FuzzSupport.h"
#include "engine/Game.h"
#include "engine/System.h"
#include "state/CLoadFile.h"
#include "state/MapSceneEntity.h"

namespace {

constexpr int kSlot = 3;

FUZZ_CHECKS void CheckSlotImage(const SaveSlotImage& s) {
    for (const SlotCharacterEntry& c : s.characters) {
        FuzzCheck(InRange(c.learnIndex, 0, kLearnEntries), "slot learn index");
        FuzzCheck(InRange(c.learnedBase, 0, kLearnEntries), "slot learned base");
    }
}

FUZZ_CHECKS void CheckLiveState(const MapSceneEntity& scene) {
    const DataTables& d = scene.dataTables;
    const PlayState& p = scene.playState;
    for (int c = 0; c < kCharacterCount; ++c) {
        const CharacterRecord& ch = scene.characters[c];
        FuzzCheck(InRange(ch.level, 0, kMaxLevel), "level");
        for (int32_t id : ch.equipment) FuzzCheck(InRange(id, 0, kItemCount - 1), "equipment id");
        FuzzCheck(InRange(d.learnedMagicCount[c], 0, kLearnedMagicCapacity), "learned count");
        for (int m = 0; m < kLearnedMagicCapacity; ++m)
            FuzzCheck(InRange(d.learnedMagic[c][m].magicId, 0, kMagicCount - 1), "magic id");
    }
    FuzzCheck(InRange(d.inventoryCount, 0, kInventoryCapacity), "inventory count");
    for (int i = 0; i < kInventoryCapacity; ++i)
        FuzzCheck(InRange(d.inventory[i].itemId, 0, kItemCount - 1), "inventory item id");
    FuzzCheck(InRange(p.mapId, 0, 999), "map number");
    for (int32_t member : p.partyMembers)
        FuzzCheck(InRange(member, 0, kCharacterCount - 1), "party member");
}

// What reading, applying and recomputing a save write: the slot image, the characters,
// the player, the play state and the party's possessions.
void RestoreSaveTargets(MapSceneEntity& scene, const MapSceneEntity& fresh) {
    RestorePart(scene.saveSlots[kSlot], fresh.saveSlots[kSlot]);
    RestorePart(scene.characters, fresh.characters);
    RestorePart(scene.fieldObjects[0], fresh.fieldObjects[0]);
    RestorePart(scene.playState, fresh.playState);
    DataTables& d = scene.dataTables;
    const DataTables& f = fresh.dataTables;
    RestorePart(d.learnedMagic, f.learnedMagic);
    RestorePart(d.learnedMagicCount, f.learnedMagicCount);
    RestorePart(d.inventory, f.inventory);
    RestorePart(d.inventoryQuantity, f.inventoryQuantity);
    RestorePart(d.inventoryCount, f.inventoryCount);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Game* game = [] {
        g_game = new Game();
        return g_game;
    }();
    static const auto pristine = std::make_unique<MapSceneEntity>();
    RestoreSaveTargets(*game->mapScene, *pristine);  // every input starts from the same state
    const std::u16string path = ServeScratchFile(data, size, ".dat");
    CLoadFile loader(game->system, game->mapScene);
    if (loader.ReadSaveFile(path, kSlot)) {
        CheckSlotImage(game->mapScene->saveSlots[kSlot]);
        loader.ApplySaveSlot(kSlot);
        game->RecomputeCharacters();
        CheckLiveState(*game->mapScene);
    }
    return 0;
}
