// MapSceneEntity, the resets of the game-state record: to the title, for a new game, and the menu
// state.
#include "state/MapSceneEntity.h"

void MapSceneEntity::ClearPlayThrough() {
    // 1, 2. The save-slot list reads the images again; field objects at their defaults.
    for (SaveSlotImage& slot : saveSlots) ZeroRecord(slot);
    ResetFieldObjects();
    // 3. Of the characters only the two learn counters belong to one play-through.
    for (CharacterRecord& c : characters) {
        c.learnIndex = 0;
        c.learnedBase = 0;
    }
    // 4..6. Windows, inventory and learned magic.
    ClearMenuState();
    DataTables& d = dataTables;
    for (InventorySlot& slot : d.inventory) slot = {};
    d.inventoryCount = 0;
    for (int32_t& quantity : d.inventoryQuantity) quantity = 0;
    for (auto& list : d.learnedMagic) {
        for (LearnedMagicSlot& slot : list) slot = {};
    }
    for (int32_t& count : d.learnedMagicCount) count = 0;
    // 7. No talk partner; descriptions start again from the first block.
    d.messageTextState.touchedObject = 0;
    d.messageTextState.descriptionTextNumber = 1;
    // 8. The whole play state. A map cell buffer still held is freed here rather than lost
    // when its pointer is cleared (callers that freed it have cleared the pointer).
    delete[] playState.mapCells;
    playState.mapCells = nullptr;
    ResetPlayState();
}

void MapSceneEntity::ResetToTitle() {
    ClearPlayThrough();
    BuildMonsterTables();
}

void MapSceneEntity::ResetForNewGame() {
    ClearPlayThrough();
    PlayState& p = playState;
    const int32_t party[kPartySlots] = {40, 41, 42, 44, 43};
    for (int i = 0; i < kPartySlots; ++i) p.partyMembers[i] = party[i];
    p.absentFlags[43] = 1;  // the last two party slots join later
    p.absentFlags[44] = 1;
    p.gold = 1000;
    BuildMonsterTables();
}

void MapSceneEntity::ClearMenuState() { ZeroRecord(menuState); }
