// CObjectVuDXBtl::SetUpBattle: the formation of a random encounter, the cleared record,
// the party's and the enemies' statistics, and their places on the stage.
#include <algorithm>
#include <iterator>

#include "battle/BattleSceneEntity.h"
#include "battle/flow/CObjectVuDXBtl.h"
#include "engine/Random.h"
#include "state/MapSceneEntity.h"

namespace {

// StepEnemyAction tests for the same formation id before it lets an enemy act again, so the two
// constants must agree.
constexpr int kScriptedFormation = 80;
constexpr int kHumanFoeWeapon = 21;
// The top byte is the alpha, and 0 there makes the colour fully transparent.
constexpr int32_t kInvisibleWhite = 0x00FFFFFF;

// The first of the three formations a map's random encounters choose from; -1 for a map
// without its own (the field's formation stays).
int FormationBase(int32_t mapId) {
    // A base covers three consecutive formations: map 910 gives 16 and so 16, 17 or 18.
    switch (mapId) {
        case 900:
        case 906:
        case 917:
            return 0;
        case 910:
            return 16;
        case 911:
            return 32;
        case 912:
        case 914:
            return 48;
        case 913:
        case 915:
        case 916:
            return 64;
        default:
            return -1;
    }
}

// The enemies' layout of a formation: enemy k stands at y = k * rowStep and at
// x = left - 48 k, plus 207 on every other row.
struct EnemyLayout {
    int left, rowStep;
    int shiftedParity;  // rows k with k % 2 == this are shifted right
};

// Returns false and leaves the layout untouched for a formation without one.
bool LayoutOf(int32_t formation, EnemyLayout& layout) {
    switch (formation) {
        case 0:
        case 16:
        case 64:
        case 66:
        case 80:
            layout = {231, 81, 1};
            return true;
        case 1:
        case 3:
            layout = {132, 282, 1};
            return true;
        case 2:
        case 18:
        case 34:
        case 50:
        case 65:
            layout = {231, 282, 1};
            return true;
        case 17:
        case 32:
        case 33:
        case 48:
        case 49:
            layout = {231, 81, 0};
            return true;
        default:
            return false;
    }
}

// The party's zig-zag, left to right and top to bottom.
constexpr int kPartyX[kPartySlots] = {741, 920, 825, 1004, 909};
constexpr int kPartyY[kPartySlots] = {18, 99, 180, 261, 342};
// Enemy slots from this index on keep the position that the reset gave them.
constexpr int kPlacedEnemies = 5;  // the last enemy slot is never placed

}  // namespace

// The order matters: the formation must be chosen before SetUpEnemies and PlaceFighters read it,
// and the record reset before anything is written to it.
void CObjectVuDXBtl::SetUpBattle() {
    PlayState& play = *mapScene_->GetPlayState();
    if (play.battleSetUpDone != 0) return;
    GameRandom random;

    if (play.randomEncounterBattle == 1) ChooseFormation(random);
    battleScene_->Reset();
    // Gives every slot a speed of 1 and plain opaque white, including slots that no member or
    // monster fills later.
    for (PartyBattler& b : battleScene_->party) {
        b.speed = 1;
        b.colour = -1;
    }
    for (EnemyBattler& b : battleScene_->enemies) {
        b.speed = 1;
        b.colour = -1;
    }
    mapScene_->ClearMenuState();
    battleScene_->popupRise = 1;
    battleScene_->actorCursor = 0;
    SetUpParty(random);
    SetUpEnemies();
    PlaceFighters();
    // Set last; until it is cleared elsewhere, further calls return at the top.
    play.battleSetUpDone = 1;
}

void CObjectVuDXBtl::ChooseFormation(GameRandom& random) {
    PlayState& play = *mapScene_->GetPlayState();
    const int base = FormationBase(play.mapId);
    if (base < 0) return;
    // About a third each: 33% for base + 2, then half of the remaining 67%, or 33.5%, for each of
    // the other two.
    if (random.Range(0, 99) < 33) {
        play.formationId = base + 2;
    } else {
        play.formationId = random.Range(0, 99) < 50 ? base + 1 : base;
    }
}

// Copies each character's record into the battler of the same party position, then derives the
// battle-only flags from the copied values.
void CObjectVuDXBtl::SetUpParty(GameRandom& random) {
    PlayState& play = *mapScene_->GetPlayState();
    const int members = std::clamp(play.partySize, 0, kPartySlots);
    for (int i = 0; i < members; ++i) {
        const int32_t id = play.partyMembers[i];
        // A position with an invalid character id keeps its reset values, though the second loop
        // still handles it.
        if (id < 0 || id >= kCharacterCount) continue;
        const CharacterRecord& c = mapScene_->characters[id];
        PartyBattler& b = battleScene_->party[i];
        b.maxHp = c.maxHp;
        b.hp = c.hp;
        b.maxEn = c.maxEn;
        b.en = c.en;
        b.maxMp = c.maxMp;
        b.mp = c.mp;
        // Speed is raised to at least 1 only from exactly 0. The base fields keep the starting
        // value beside the working one.
        b.speed = b.baseSpeed = c.speed == 0 ? 1 : c.speed;
        b.attack = b.baseAttack = c.attack;
        b.defence = b.baseDefence = c.defence;
        b.evasion = c.evasion;
        b.hitRate = c.hitRate;
        b.magicAttack = b.baseMagicAttack = c.magicAttack;
        b.magicDefence = b.baseMagicDefence = c.magicDefence;
        b.magicEvasion = c.magicEvasion;
        b.magicHitRate = c.magicHitRate;
        b.criticalRate = c.criticalRate;
        std::copy(std::begin(c.attributeCodes), std::end(c.attributeCodes), b.attributeCodes);
        std::copy(std::begin(c.status), std::end(c.status), b.status);
        std::copy(std::begin(c.equipment), std::end(c.equipment), b.equipment);
        b.backRow = c.backRow;
        // Absence is stored by character id, while memberActionFlags below goes by party position.
        b.absent = play.absentFlags[id];
    }
    for (int i = 0; i < members; ++i) {
        PartyBattler& b = battleScene_->party[i];
        play.memberActionFlags[i] = 0;
        // Adds 0 to 22 frames, so that members can start their idle motion at different points.
        b.idleFrame += random.Range(0, 22);
        b.rowOffsetX = b.backRow != 0 ? 16 : 0;
        // The division drops the remainder: with a maxHp of 103 the limit is 25, so 25 counts as
        // low and 26 does not. A member at 0 is both low and knocked out.
        b.lowHp = b.hp <= b.maxHp / 4 ? 1 : 0;
        b.knockedOut = b.hp <= 0 ? 1 : 0;
    }
}

void CObjectVuDXBtl::SetUpEnemies() {
    PlayState& play = *mapScene_->GetPlayState();
    const int slots = std::clamp(play.enemySlotCount, 0, kEnemySlots);
    const int32_t formation = play.formationId;
    const bool known = formation >= 0 && formation < kFormationCount;
    // An unknown formation gets class 0 here and kind 0 below, which leaves each slot empty
    // instead of indexing past the tables.
    const int32_t formationClass = known ? play.formationClass[formation] : 0;
    for (int e = 0; e < slots; ++e) play.enemyActionFlags[e] = 0;
    for (int e = 0; e < kEnemySlots; ++e) {
        // Only the first enemy of the scripted formation has a second action. The value is written
        // for all slots, since PlanTurn reads it from all of them.
        battleScene_->enemies[e].extraActions = formation == kScriptedFormation && e == 0 ? 1 : 0;
    }
    for (int e = 0; e < slots; ++e) {
        EnemyBattler& b = battleScene_->enemies[e];
        const int32_t kind = known ? play.formations[formation][e] : 0;
        // Kinds count from 1, so kind 1 is monsters[0]. Anything outside the range marks an empty
        // slot, which gets 1 hp, turns invisible and keeps the speed of 1 set earlier.
        if (kind < 1 || kind > kMonsterKinds) {
            b.hp = b.maxHp = 1;
            b.emptySlot = 1;
            b.colour = kInvisibleWhite;
            continue;
        }
        const MonsterRecord& m = mapScene_->monsters[kind - 1];
        b.hp = m.hp;
        b.maxHp = m.maxHp;
        b.mp = m.mp;
        b.maxMp = m.maxMp;
        b.en = m.en;
        b.maxEn = m.maxEn;
        b.speed = b.baseSpeed = m.scaledFactors[1];  // no minimum, unlike the members
        b.magicEvasion = m.magicEvasion;
        b.magicHitRate = m.magicHitRate;
        b.hitRate = m.hitRate;
        b.evasion = m.evasion;
        b.criticalRate = m.criticalRate;
        b.attack = b.baseAttack = m.attack;
        b.defence = b.baseDefence = m.defence;
        b.magicAttack = b.baseMagicAttack = m.magicAttack;
        b.magicDefence = b.baseMagicDefence = m.magicDefence;
        // The first code is stored twice: entry 0 is overwritten to suit each action, and entry 1
        // is the copy that RebuildAttributeMasks restores for an attack. Entries 2 to 4 become the
        // weak, resist and immune masks.
        b.attributeCodes[0] = b.attributeCodes[1] = m.attributeCodes[0];
        b.attributeCodes[2] = m.attributeCodes[1];
        b.attributeCodes[3] = m.attributeCodes[2];
        b.attributeCodes[4] = m.attributeCodes[3];
        b.colour = -1;
        b.emptySlot = 0;
        // Both classes set noDownFlag, but only human foes get a weapon and are flipped.
        if (formationClass == static_cast<int32_t>(FormationClass::HumanFoes)) {
            b.weaponItem = kHumanFoeWeapon;
            b.flip = 1;
            b.noDownFlag = 1;
        } else if (formationClass == static_cast<int32_t>(FormationClass::Special)) {
            b.noDownFlag = 1;
        }
        const EnemyActionChoice* choices = play.monsterActionTable[kind - 1].choices;
        // PlanEnemyActions draws from this copy, so an empty slot, skipped above, has only what
        // the reset left there.
        std::copy(choices, choices + kEnemyActionChoices, battleScene_->enemyActions[e]);
    }
}

// Reads the formation id, so it must follow ChooseFormation. Members are placed even when the
// layout is unknown, all at (0, 18).
void CObjectVuDXBtl::PlaceFighters() {
    const int32_t formation = mapScene_->GetPlayState()->formationId;
    EnemyLayout layout{};
    const bool known = LayoutOf(formation, layout);
    for (int i = 0; i < kPartySlots; ++i) {
        battleScene_->party[i].screenX = known ? kPartyX[i] : 0;
        battleScene_->party[i].screenY = known ? kPartyY[i] : 18;
    }
    if (!known) return;  // the enemies stay at (0, 0)
    for (int k = 0; k < kPlacedEnemies; ++k) {
        EnemyBattler& b = battleScene_->enemies[k];
        // With left 231, rowStep 81 and odd rows shifted, enemy 0 stands at (231, 0), enemy 1 at
        // 231 - 48 + 207 = 390 and y 81, and enemy 2 at (135, 162).
        b.screenX = layout.left - 48 * k + (k % 2 == layout.shiftedParity ? 207 : 0);
        b.screenY = k * layout.rowStep;
    }
}
