// MapSceneEntity: the single game-state record, one heap object for the whole run.
#pragma once
#include "state/AssetTables.h"
#include "state/CharacterRecord.h"
#include "state/DataTables.h"
#include "state/FieldObject.h"
#include "state/MenuState.h"
#include "state/MonsterRecords.h"
#include "state/PlayState.h"
#include "state/SaveSlotImage.h"

class MapSceneEntity {
public:
    // Fills a fresh record (Initialize).
    MapSceneEntity();
    // Frees a map cell buffer still held (the shutdown path has freed it already).
    virtual ~MapSceneEntity();

    PlayState* GetPlayState() { return &playState; }
    AssetTables* GetAssetTables() { return &assetTables; }
    CharacterRecord* GetCharacters() { return &characters[0]; }
    MenuState* GetMenuState() { return &menuState; }
    DataTables* GetDataTables() { return &dataTables; }
    MonsterRecord* GetMonsters() { return &monsters[0]; }

    // The fresh record: defaults, learn tables, constant tables, monster tables.
    void Initialize();
    // Back to a known point before a new game starts; sets the new party and gold.
    void ResetForNewGame();
    // Back to the title (also frees a map cell buffer still held).
    void ResetToTitle();
    // Closes every window.
    void ClearMenuState();
    // Writes the built-in monster base records and action lists.
    void BuildMonsterTables();

    SaveSlotImage saveSlots[kSaveSlotCount];
    FieldObject fieldObjects[kFieldObjectCount];
    CharacterRecord characters[kCharacterCount];
    MonsterRecord monsters[kMonsterKinds];
    MenuState menuState;
    DataTables dataTables;
    AssetTables assetTables;
    PlayState playState;

private:
    void ResetFieldObjects();
    // Zeroes the play state and sets its constants.
    void ResetPlayState();
    // Steps shared by both resets up to the play state.
    void ClearPlayThrough();
};
