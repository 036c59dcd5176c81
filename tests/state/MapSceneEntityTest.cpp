/*
 * Checks the state a new MapSceneEntity starts with and what its resets clear, set or keep. The
 * reset tests fill a record with one marker byte, reset it, and compare it with a fresh record and
 * with the marker. The expectations common to both resets stand in one table of predicates; the
 * play state, where the two differ, is compared in each test. The comparisons work on raw bytes,
 * so a newly added field is covered without naming it as long as it lies inside a compared record.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <memory>

#include "state/MapSceneEntity.h"

namespace {

// Neither 0 nor a default checked here, so a field still holding it was left alone, and a field
// that was cleared or set again can be told apart.
constexpr uint8_t kDirt = 0x5A;

// Takes the record by reference, so an array keeps its full size in sizeof(T) and every element is
// looked at, padding included.
template <typename T>
bool AllBytes(const T& record, uint8_t value) {
    const auto* bytes = reinterpret_cast<const uint8_t*>(&record);
    for (size_t i = 0; i < sizeof(T); ++i) {
        if (bytes[i] != value) return false;
    }
    return true;
}

// Compares padding too, and pointers by address rather than by what they point to.
template <typename T>
bool SameBytes(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// Overwrites the object representation directly, without running constructors or assignments. Any
// pointer inside is meaningless afterwards and must be replaced before something follows or frees
// it.
template <typename T>
void Dirty(T& record) {
    std::memset(static_cast<void*>(&record), kDirt, sizeof(T));
}

// Every member written over, as after a long play-through, with a map loaded.
std::unique_ptr<MapSceneEntity> DirtiedRecord() {
    auto scene = std::make_unique<MapSceneEntity>();
    for (auto& slot : scene->saveSlots) Dirty(slot);
    for (auto& object : scene->fieldObjects) Dirty(object);
    for (auto& c : scene->characters) Dirty(c);
    for (auto& m : scene->monsters) Dirty(m);
    Dirty(scene->menuState);
    Dirty(scene->dataTables);
    Dirty(scene->assetTables);
    Dirty(scene->playState);
    // Must come after Dirty(playState), which fills the pointer itself with marker bytes. The
    // resets free this buffer, so it has to be a real new[] array.
    scene->playState.mapCells = new uint16_t[16];
    return scene;
}

// One expectation about a reset record. The second argument is a newly built record, for rows
// whose expected value is the constructed default rather than zero or the marker; what names the
// row in a failure message.
struct ResetRow {
    const char* what;
    std::function<bool(const MapSceneEntity& after, const MapSceneEntity& fresh)> holds;
};

// What both resets clear and what they keep.
const ResetRow kResetRows[] = {
    {"save slots cleared",
     [](auto& a, auto&) {
         for (auto& s : a.saveSlots) {
             if (!AllBytes(s, 0)) return false;
         }
         return true;
     }},
    {"field objects at their defaults",
     [](auto& a, auto& f) { return SameBytes(a.fieldObjects, f.fieldObjects); }},
    {"characters kept but the learn counters",
     [](auto& a, auto&) {
         for (const CharacterRecord& c : a.characters) {
             // Starts from a fully marked record and clears the two counters, so one byte
             // comparison shows both that these were reset and that the rest of the character was
             // kept.
             CharacterRecord expected;
             Dirty(expected);
             expected.learnIndex = 0;
             expected.learnedBase = 0;
             if (!SameBytes(c, expected)) return false;
         }
         return true;
     }},
    {"live monsters kept",
     [](auto& a, auto&) {
         for (auto& m : a.monsters) {
             if (!AllBytes(m, kDirt)) return false;
         }
         return true;
     }},
    {"menu state cleared", [](auto& a, auto&) { return AllBytes(a.menuState, 0); }},
    {"inventory cleared",
     [](auto& a, auto&) {
         const DataTables& d = a.dataTables;
         return AllBytes(d.inventory, 0) && d.inventoryCount == 0 &&
                AllBytes(d.inventoryQuantity, 0);
     }},
    {"learned magic cleared",
     [](auto& a, auto&) {
         return AllBytes(a.dataTables.learnedMagic, 0) &&
                AllBytes(a.dataTables.learnedMagicCount, 0);
     }},
    {"loaded tables and texts kept",
     [](auto& a, auto&) {
         const DataTables& d = a.dataTables;
         return AllBytes(d.messageText, kDirt) && AllBytes(d.characterRepertoire, kDirt) &&
                AllBytes(d.systemWords, kDirt) && AllBytes(d.characterNames, kDirt) &&
                AllBytes(d.itemNames, kDirt) && AllBytes(d.items, kDirt) &&
                AllBytes(d.magicNames, kDirt) && AllBytes(d.magic, kDirt) &&
                AllBytes(d.monsterNames, kDirt) && AllBytes(d.expTotal, kDirt) &&
                AllBytes(d.talkTexts, kDirt) && AllBytes(d.itemTexts, kDirt) &&
                AllBytes(d.magicTexts, kDirt);
     }},
    {"message state: partner and description reset, the rest kept",
     [](auto& a, auto&) {
         // Built like the expected character above. The description number goes back to 1, its
         // value in a fresh record, not to 0.
         MessageTextState expected;
         Dirty(expected);
         expected.touchedObject = 0;
         expected.descriptionTextNumber = 1;
         return SameBytes(a.dataTables.messageTextState, expected);
     }},
    {"asset tables kept", [](auto& a, auto&) { return AllBytes(a.assetTables, kDirt); }},
};

}  // namespace

TEST(MapSceneEntity, FreshRecordHoldsTheConstantsAndNothingElse) {
    auto scene = std::make_unique<MapSceneEntity>();
    const PlayState& p = *scene->GetPlayState();
    EXPECT_EQ(p.currentScene, SceneId::Title);
    EXPECT_EQ(p.partySize, 5);
    EXPECT_EQ(p.enemySlotCount, 6);
    EXPECT_EQ(p.textureLoadPending, 1);
    EXPECT_EQ(p.eventStepLengthShort, 30);
    EXPECT_EQ(p.eventStepLengthLong, 51);
    EXPECT_EQ(p.playerControlEnabled, 1);
    EXPECT_EQ(p.mapId, 0);
    EXPECT_EQ(p.mapCells, nullptr);
    EXPECT_EQ(p.storyPhase, 0);
    EXPECT_EQ(p.monsterBaseTable[0].hp, 15);  // the built-in monsters are written
    EXPECT_EQ(scene->GetDataTables()->inventoryCount, 0);
    EXPECT_TRUE(AllBytes(scene->GetDataTables()->inventory, 0));
    EXPECT_EQ(scene->dataTables.messageTextState.descriptionTextNumber, 1);
    EXPECT_EQ(scene->dataTables.messageTextState.glyphCellWidth, 25);
    EXPECT_EQ(scene->dataTables.messageTextState.glyphCellHeight, 25);
    for (int i = 0; i < kFieldObjectCount; ++i) {
        const FieldObject& o = scene->fieldObjects[i];
        ASSERT_EQ(o.facing, 10);
        ASSERT_EQ(o.animCounter, 48);
        ASSERT_EQ(o.curveIndex, 67);
        // Each object starts with its own index as its place in the drawing order, so the initial
        // order has no duplicates.
        ASSERT_EQ(o.drawOrder, i);
    }
    // Only the heroes' learn tables are set in the characters.
    for (int c = 0; c < kCharacterCount; ++c) {
        // Works on a copy: once the hero check has looked at the learn tables, they are zeroed in
        // the copy and the rest of the record can be tested as plain zero bytes.
        CharacterRecord record = scene->GetCharacters()[c];
        // Characters 40 to 44 are the heroes, the same five numbers that a new game puts into the
        // party.
        const bool hero = c >= 40 && c <= 44;
        EXPECT_EQ(record.learnMagic[0] != 0, hero) << c;
        for (auto& v : record.learnLevel) v = 0;
        for (auto& v : record.learnMagic) v = 0;
        EXPECT_TRUE(AllBytes(record, 0)) << c;
    }
    EXPECT_TRUE(AllBytes(scene->monsters, 0));  // derived at start-up loading
}

TEST(MapSceneEntity, ResetToTitleClearsThePlayThroughAndKeepsTheTables) {
    const auto fresh = std::make_unique<MapSceneEntity>();
    auto scene = DirtiedRecord();
    scene->ResetToTitle();  // the held map buffer is freed, not lost
    for (const ResetRow& row : kResetRows) EXPECT_TRUE(row.holds(*scene, *fresh)) << row.what;
    // Covers mapCells as well: it is null in the fresh record, so equality means the reset also
    // nulled the pointer after freeing the buffer.
    EXPECT_TRUE(SameBytes(scene->playState, fresh->playState));
    EXPECT_EQ(scene->playState.gold, 0);
    EXPECT_TRUE(AllBytes(scene->playState.partyMembers, 0));
}

TEST(MapSceneEntity, ResetForNewGameAlsoSetsThePartyAndGold) {
    const auto fresh = std::make_unique<MapSceneEntity>();
    auto scene = DirtiedRecord();
    scene->ResetForNewGame();
    for (const ResetRow& row : kResetRows) EXPECT_TRUE(row.holds(*scene, *fresh)) << row.what;
    // Starts from the fresh state and adds just the new-game differences, so any other field the
    // reset changed or forgot would show up in the comparison.
    PlayState expected = fresh->playState;
    // The order is part of the expectation: 44 stands before 43. Both are in the party list and
    // yet flagged absent below.
    const int32_t party[5] = {40, 41, 42, 44, 43};
    std::memcpy(expected.partyMembers, party, sizeof(party));
    expected.absentFlags[43] = 1;
    expected.absentFlags[44] = 1;
    expected.gold = 1000;
    EXPECT_TRUE(SameBytes(scene->playState, expected));
}

TEST(MapSceneEntity, ClearMenuStateClosesEveryWindowOnly) {
    auto scene = DirtiedRecord();
    scene->ClearMenuState();
    EXPECT_TRUE(AllBytes(scene->menuState, 0));
    // The inventory still holds the marker, although both full resets clear it; this call must not
    // touch it.
    EXPECT_TRUE(AllBytes(scene->dataTables.inventory, kDirt));
}
