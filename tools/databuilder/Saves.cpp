/*
 * Composes five fixed save images in code and writes them out. Each scenario function starts from
 * Ordinary, which itself starts from the SaveGame defaults, and changes only the fields that set
 * it apart. Encode then places the finished SaveGame at fixed byte offsets in a zeroed 65,536-byte
 * image, with PutCharacter laying out each hero's record. Whatever a scenario leaves unset
 * therefore reads as zero or as the inherited default.
 */
#include "tools/databuilder/Saves.h"

#include <array>
#include <vector>

#include "tools/databuilder/Output.h"

namespace databuilder {
namespace {

namespace fs = std::filesystem;

constexpr size_t kSaveSize = 65536;
// Forty-eight records of 608 bytes fill 0 to 29183, which is why the inventory starts at 29184.
constexpr size_t kCharacterSize = 608;
// The arrays are packed end to end: 303 four-byte ids run from 29184 to 30396, then 303 one-byte
// quantities reach the count at 30699. A change to one size moves every later offset.
constexpr size_t kInventoryIds = 29184, kInventoryQuantities = 30396;
constexpr size_t kInventoryCount = 30699, kMapId = 30703, kTileX = 30707, kTileY = 30711;
constexpr size_t kParty = 30715, kAbsent = 30720, kGold = 30768;
constexpr size_t kFramesLow = 30772, kFramesHigh = 30776, kFlags = 30779;
constexpr int kFlagPartyJoined = 22;

// In-memory form of one character record; PutCharacter decides the byte order and widths, so the
// member order here is free.
struct SavedCharacter {
    int level = 1, exp = 0, hp = 0, en = 0, mp = 0;
    std::array<int, 4> growth{};
    int hitRate = 95, evasion = 5, magicHitRate = 95, magicEvasion = 5, criticalRate = 5;
    std::array<int, 7> status{};
    std::array<int, 5> equipment{};
    int backRow = 0, learnIndex = 0, learnedBase = 0;
    std::vector<int> learned;
};

// Experience needed to reach a level, the sum of 2 * i * i for i below it: level 1 needs 0, level
// 5 needs 60 and level 6 needs 110.
int ExpTotal(int level) {
    int total = 0;
    for (int i = 0; i < level; ++i) total += 2 * i * i;
    return total;
}

// Fields are packed without alignment, so many four-byte values sit at odd offsets. The offsets
// must stay in step with the widths used here.
void PutCharacter(Bytes& save, int id, const SavedCharacter& c) {
    size_t at = kCharacterSize * id;
    save.Put8(at + 0, c.level);
    save.Put32(at + 1, c.exp);
    // Stores what is still missing for the next level: a level 5 hero with 60 points gets 110 - 60
    // = 50.
    save.Put32(at + 5, ExpTotal(c.level + 1) - c.exp);
    save.Put32(at + 9, c.hp);
    save.Put32(at + 13, c.en);
    save.Put32(at + 17, c.mp);
    const int bytes[16] = {c.growth[0],    c.growth[1], c.growth[2],    c.growth[3],
                           c.hitRate,      c.evasion,   c.magicHitRate, c.magicEvasion,
                           c.criticalRate, c.status[0], c.status[1],    c.status[2],
                           c.status[3],    c.status[4], c.status[5],    c.status[6]};
    for (int k = 0; k < 16; ++k) save.Put8(at + 21 + k, bytes[k]);
    for (int k = 0; k < 5; ++k) save.Put32(at + 37 + 4 * k, c.equipment[k]);
    save.Put8(at + 57, c.backRow);
    save.Put32(at + 58, c.learnIndex);
    save.Put32(at + 62, c.learnedBase);
    save.Put32(at + 66, static_cast<int32_t>(c.learned.size()));
    // At most 120 entries are written, so the list ends by byte 550 of the 608-byte record and
    // cannot run into the next character.
    for (size_t k = 0; k < c.learned.size() && k < 120; ++k) {
        save.Put32(at + 70 + 4 * k, c.learned[k]);
    }
}

// The five heroes as the new game starts them, a few levels on; stats follow heroes.tsv.
std::array<SavedCharacter, 5> Heroes(int level) {
    std::array<SavedCharacter, 5> heroes;
    const std::array<std::array<int, 4>, 5> growth = {
        {{24, 12, 16, 10}, {10, 13, 12, 18}, {28, 9, 18, 7}, {18, 14, 14, 15}, {20, 16, 15, 12}}};
    const std::array<std::array<int, 5>, 5> equipment = {{{21, 31, 41, 51, 0},
                                                          {101, 0, 41, 51, 61},
                                                          {81, 31, 41, 51, 0},
                                                          {71, 0, 41, 51, 61},
                                                          {91, 31, 41, 51, 0}}};
    for (int h = 0; h < 5; ++h) {
        SavedCharacter& c = heroes[h];
        c.level = level;
        c.exp = ExpTotal(level);
        c.growth = growth[h];
        // Third and fourth growth values drive these, with integer division: the first hero at
        // level 5 gets hp 4 * 5 * 16 = 320, en 5 * 16 / 4 = 20 and mp 5 * 10 / 4 = 12.
        c.hp = 4 * level * growth[h][2];
        c.en = level * growth[h][2] / 4;
        c.mp = level * growth[h][3] / 4;
        c.equipment = equipment[h];
    }
    return heroes;
}

// The defaults are a complete game by themselves; the scenarios override parts of it. Party
// entries are character ids, where hero h has id 40 + h.
struct SaveGame {
    std::array<SavedCharacter, 5> heroes = Heroes(5);
    std::vector<std::array<int, 2>> inventory = {{1, 5}, {3, 2}, {5, 1}};
    int mapId = 901, tileX = 46, tileY = 57, gold = 1000;
    std::array<int, 5> party = {40, 41, 42, 44, 43};
    std::array<int, 48> absent{};
    uint32_t framesLow = 60 * 60 * 25, framesHigh = 0;
    std::vector<int> flagsSet;
};

Bytes Encode(const SaveGame& game) {
    Bytes save(kSaveSize);
    // Only ids 40 to 44 are filled; the other character records stay zero.
    for (int h = 0; h < 5; ++h) PutCharacter(save, 40 + h, game.heroes[h]);
    // Stops at 303 entries because a further id would land in the quantities and a further
    // quantity in the count.
    for (size_t k = 0; k < game.inventory.size() && k < 303; ++k) {
        save.Put32(kInventoryIds + 4 * k, game.inventory[k][0]);
        save.Put8(kInventoryQuantities + k, game.inventory[k][1]);
    }
    save.Put32(kInventoryCount, static_cast<int32_t>(game.inventory.size()));
    save.Put32(kMapId, game.mapId);
    save.Put32(kTileX, game.tileX);
    save.Put32(kTileY, game.tileY);
    for (int k = 0; k < 5; ++k) save.Put8(kParty + k, game.party[k]);
    for (int k = 0; k < 48; ++k) save.Put8(kAbsent + k, game.absent[k]);
    save.Put32(kGold, game.gold);
    save.Put32(kFramesLow, static_cast<int32_t>(game.framesLow));
    save.Put32(kFramesHigh, static_cast<int32_t>(game.framesHigh));
    // Each flag takes four bytes, so flag 22 is written at 30779 + 88 = 30867.
    for (int flag : game.flagsSet) save.Put32(kFlags + 4 * flag, 1);
    return save;
}

// Each hero has learned what its learn table gives up to level 5.
void LearnOrdinary(SaveGame& game) {
    const std::vector<std::vector<int>> learned = {
        {1, 11, 2}, {47, 43, 59, 11, 35}, {19, 27, 20}, {1, 51, 89, 2, 35}, {17, 30}};
    for (int h = 0; h < 5; ++h) {
        game.heroes[h].learned = learned[h];
        // The index equals the number of entries learned, so the first hero, with three, gets 3.
        game.heroes[h].learnIndex = static_cast<int>(learned[h].size());
    }
}

SaveGame Ordinary() {
    SaveGame game;
    LearnOrdinary(game);
    // Absence is indexed by character id, so 43 and 44 are the last two heroes. They keep their
    // places in the party list all the same.
    game.absent[43] = 1;
    game.absent[44] = 1;
    return game;
}

SaveGame KnockedOut() {
    SaveGame game = Ordinary();
    game.mapId = 910;
    game.tileX = 31;
    game.tileY = 65;
    game.flagsSet = {94};
    for (int h = 0; h < 5; ++h) {
        game.heroes[h].hp = 0;
        // Gives each hero a different status beside the shared entry 6; with five heroes h % 6 is
        // simply h.
        game.heroes[h].status[h % 6] = 1;
        game.heroes[h].status[6] = 1;
    }
    game.heroes[1].hp = 3;  // the one still standing, poisoned
    // Replaces the whole array, clearing entries 1 and 6 that the loop set for this hero, so it
    // has to come after the loop.
    game.heroes[1].status = {1, 0, 0, 0, 0, 0, 0};
    return game;
}

SaveGame LongInventory() {
    SaveGame game = Ordinary();
    game.absent = {};
    game.flagsSet = {kFlagPartyJoined, 19, 94, 95, 96, 97};
    game.mapId = 904;
    game.tileX = 19;
    game.tileY = 26;
    game.gold = 999999;
    // Drops the three default items, which would otherwise appear twice.
    game.inventory.clear();
    // Every item the sample has (1..20, then nine of each ten up to 119), alternating one
    // and ninety-nine; 147 cannot be thrown away.
    for (int item = 1; item < 120; ++item) {
        // Leaves out 30, 40 and so on up to 110 but keeps 10 and 20. That makes 110 items, 111
        // with the last one, well under the 303 Encode writes.
        if (item > 20 && item % 10 == 0) continue;
        game.inventory.push_back({item, item % 2 == 1 ? 1 : 99});
    }
    game.inventory.push_back({147, 1});
    return game;
}

SaveGame OddMagic() {
    SaveGame game = Ordinary();
    game.absent = {};
    game.flagsSet = {kFlagPartyJoined};
    game.mapId = 911;
    game.tileX = 8;
    game.tileY = 12;
    // Magic no hero learns from its table, past the learned base of two.
    for (int h = 0; h < 5; ++h) {
        SavedCharacter& c = game.heroes[h];
        c.learnedBase = 2;
        // Two zeros fill the positions below the learned base, so the real entries start at index
        // 2. The learn index stays as Ordinary set it.
        c.learned = {0, 0};
        // Four ids per hero without overlap: 100 to 103 for the first, 116 to 119 for the last.
        // All five then share 120.
        for (int m = 100 + 4 * h; m < 104 + 4 * h; ++m) c.learned.push_back(m);
        c.learned.push_back(120);
    }
    return game;
}

}  // namespace

void BuildSaves(const fs::path& folder) {
    WriteGameFile(folder, "ordinary.dat", Encode(Ordinary()));
    WriteGameFile(folder, "knocked_out.dat", Encode(KnockedOut()));
    WriteGameFile(folder, "long_inventory.dat", Encode(LongInventory()));
    WriteGameFile(folder, "odd_magic.dat", Encode(OddMagic()));
    WriteGameFile(folder, "empty.dat", Bytes(kSaveSize));
}

}  // namespace databuilder
