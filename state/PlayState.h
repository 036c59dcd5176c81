// PlayState: the play in progress, through which the subsystems talk: one side writes a
// field, the other polls it once per frame.
#pragma once
#include <cstdint>

#include "state/CharacterRecord.h"
#include "state/MonsterRecords.h"
#include "state/SharedRecords.h"

enum class SceneId : int32_t { None = 0, Title = 1, Battle = 3, Field = 4, Card = 5 };
enum class SceneRequest : int32_t { None = 0, Card = 1, Title = 2 };

inline constexpr int kSpeedCurveLength = 66;
inline constexpr int kShopGoodsCapacity = 15;
inline constexpr int kLearnedListCapacity = 121;
inline constexpr int kStatusLineCount = 256;
inline constexpr int kStatusLineWidth = 128;

struct PlayState {
    // Map and screen.
    int32_t mapWidth;  // tiles
    int32_t mapHeight;
    uint16_t* mapCells;  // the map's cell planes (new[]); null when no map is loaded
    uint8_t fadeLevel;   // 0 clear .. 255 fully covered
    int32_t cursorPulse;
    int32_t fadeOutRequest;
    int32_t fadeInRequest;
    SceneRequest sceneRequest;
    int32_t eventFlags[kEventFlagCount];

    // Scene and movement.
    SceneId currentScene;
    int32_t randomEncounterBattle;
    int32_t speedCurve[kSpeedCurveLength];

    // Shop and list positions.
    int32_t shopGoods[kShopGoodsCapacity];
    int32_t shopGoodsCount;
    int32_t itemListScroll;
    int32_t itemListTop;
    int32_t magicListScroll[kCharacterCount];
    int32_t magicListTop[kCharacterCount];

    // Battle hand-over.
    int32_t cursorMarksShown;
    int32_t memberActionFlags[kPartySlots];
    int32_t enemyActionFlags[kEnemySlots];
    int32_t playerTouched;
    int32_t turnInProgress;

    // Map, gold and loading.
    int32_t mapId;  // 900..917; 0 before any map
    int32_t previousMapId;
    int32_t gold;
    int32_t textureLoadPending;
    int32_t mapReloadPending;
    int32_t encountersEnabled;

    // Battle counts and party.
    int32_t ableMembers;
    int32_t aliveMembers;
    int32_t ableEnemies;
    int32_t aliveEnemies;
    int32_t weaponSheet;
    int32_t hitSheet;
    int32_t battleCommands[kPartySlots];  // PartyCommand
    int32_t magicListOpen;
    int32_t itemListOpen;
    int32_t partySize;       // 5
    int32_t enemySlotCount;  // 6
    int32_t partyMembers[kPartySlots];
    int32_t absentFlags[kCharacterCount];

    // Field events and shop state.
    int32_t mapSettingsPending;
    int32_t storyPhase;  // stays 0: phase block 0 is in force
    int32_t shopOpen;
    int32_t shopStage;
    int32_t choicePending;

    // Formations and the running battle.
    int32_t formations[kFormationCount][kEnemySlots];  // monster kind, 0 empty
    int32_t formationId;
    int32_t doorCounter;
    int32_t yesNoAnswer;
    int32_t titleCursor;
    int32_t eventStepLengthShort;  // 30
    int32_t eventStepLengthLong;   // 51
    int32_t playerControlEnabled;
    int32_t windowDesign;
    int32_t battleEscaped;
    int32_t levelUpFlags[kPartySlots];
    int32_t dropFlags[kEnemySlots];

    // Staged and built-in tables.
    StartingStatsRecord startingStats[kCharacterCount];
    MonsterBaseRecord monsterBaseTable[kMonsterKinds];
    MonsterActionList monsterActionTable[kMonsterKinds];
    int32_t formationMonsterTexture[kFormationCount][kEnemySlots];
    int32_t formationSizeClass[kFormationCount][kEnemySlots];
    int32_t formationSheetQuadrant[kFormationCount][kEnemySlots];
    int32_t formationSheetCell[kFormationCount][kEnemySlots];
    int32_t formationClass[kFormationCount];

    // Learn notices and results, by character id.
    int32_t learnedFlag[kCharacterCount];
    int32_t learnedCount[kCharacterCount];
    int32_t resultsCharacter;
    int32_t learnStartIndex[kCharacterCount];
    int32_t learnedList[kCharacterCount][kLearnedListCapacity];
    int32_t resultsLastPage;
    int32_t titleSlotLoaded;
    int32_t battleSetUpDone;

    // Encounters and the scripted battle.
    int32_t encounterCountDrawn;
    int32_t encounterLatch;
    int32_t encounterBattlePending;
    int32_t scriptedBattleDone;
    int32_t battleBackdrop;
    int32_t scriptedBattleRequest;
    int32_t levelUpCount;
    int32_t levelUpMembers[kPartySlots];
    int32_t encounterStepsLeft;
    int32_t scriptedBattleLost;
    int32_t battleRequested;
    char16_t battleStatusLines[kStatusLineCount][kStatusLineWidth];
};
