// Save files: any bytes load into a slot image whose table indexes are in range, and the
// continue path (apply, derived statistics, learn step) stays inside every table.
#include <cstdlib>
#include <memory>

#include "FuzzSupport.h"
#include "engine/System.h"
#include "state/CLoadFile.h"
#include "state/CharacterStats.h"
#include "state/MapSceneEntity.h"

namespace {

bool InRange(int32_t value, int32_t low, int32_t high) { return value >= low && value <= high; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static auto system = std::make_unique<System>();
    static auto scene = std::make_unique<MapSceneEntity>();
    const std::u16string path = WriteScratchFile(data, size, ".sav");
    CLoadFile loader(system.get(), scene.get());
    scene->ResetForNewGame();
    if (!loader.ReadSaveFile(path, 0)) return 0;
    const SaveSlotImage& s = scene->saveSlots[0];
    for (int32_t member : s.partyMembers) {
        if (!InRange(member, 0, kCharacterCount - 1)) std::abort();
    }
    for (const SlotCharacterEntry& c : s.characters) {
        if (!InRange(c.level, 0, kMaxLevel) || !InRange(c.learnIndex, 0, kLearnEntries) ||
            !InRange(c.learnedBase, 0, kLearnEntries)) {
            std::abort();
        }
    }
    loader.ApplySaveSlot(0);
    FillExpTables(scene->dataTables);
    for (CharacterRecord& c : scene->characters) {
        DeriveCharacterStats(c, scene->dataTables.items);
        c.expToNext = ExpToNextLevel(scene->dataTables, c);
    }
    for (int32_t member : scene->playState.partyMembers) LearnNewMagic(*scene, member);
    return 0;
}
