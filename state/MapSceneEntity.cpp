#include "state/MapSceneEntity.h"

#include "state/ConstantTables.h"

MapSceneEntity::MapSceneEntity() { Initialize(); }

MapSceneEntity::~MapSceneEntity() { delete[] playState.mapCells; }

void MapSceneEntity::Initialize() {
    // 1, 2. No save images yet; every field object at its defaults.
    for (SaveSlotImage& slot : saveSlots) ZeroRecord(slot);
    ResetFieldObjects();
    // 3. Characters and monsters empty but for the heroes' learn tables.
    for (CharacterRecord& c : characters) ZeroRecord(c);
    for (MonsterRecord& m : monsters) ZeroRecord(m);
    WriteHeroLearnTables(characters);
    // 4, 5. Windows closed; data tables empty until start-up loading fills them.
    ZeroRecord(menuState);
    ZeroRecord(dataTables);
    MessageTextState& text = dataTables.messageTextState;
    text.descriptionTextNumber = 1;
    text.glyphCellWidth = 25;
    text.glyphCellHeight = 25;
    // 6. The constant sprite tables (trigonometry comes with start-up loading).
    ZeroRecord(assetTables);
    WriteWalkFrameTable(assetTables.walkFrameTable);
    WriteWeaponPoses(assetTables.partyWeaponPoses, assetTables.enemyWeaponPoses);
    // 7, 8. The play state's constants and the built-in monsters.
    ResetPlayState();
    BuildMonsterTables();
}

void MapSceneEntity::ResetFieldObjects() {
    for (int i = 0; i < kFieldObjectCount; ++i) {
        FieldObject& o = fieldObjects[i];
        ZeroRecord(o);
        o.scrollX = 1;
        o.scrollY = 1;
        o.facing = static_cast<int32_t>(FacingCode::Down);
        o.speed = 1;
        o.baseSpeed = 1;
        o.animDivisor = 1;
        o.animCounter = 48;
        o.curveIndex = 67;
        o.drawOrder = i;
    }
}

void MapSceneEntity::ResetPlayState() {
    ZeroRecord(playState);  // the map cell pointer becomes null without being freed
    PlayState& p = playState;
    WriteSpeedCurve(p.speedCurve);
    p.currentScene = SceneId::Title;
    p.partySize = kPartySlots;
    p.enemySlotCount = kEnemySlots;
    p.textureLoadPending = 1;
    p.eventStepLengthShort = 30;
    p.eventStepLengthLong = 51;
    p.playerControlEnabled = 1;
}
