/*
 * Steps a battle frame by frame until one side is out or a limit is reached, and reports the
 * outcome, the number of turns and the party's lowest HP. Fight writes the party and the map's
 * formations into the play state first. Whenever the battle is set up and no turn is running, it
 * has each party slot choose a command from the current battle scene, then marks the turn as
 * running and leaves the rest to BattleFrame. SetUp has to succeed first, or Fight returns an
 * untouched record.
 */
#include "balance/BattleSimulator.h"

#include <algorithm>
#include <filesystem>

#include "battle/BattleSceneEntity.h"
#include "data/BuiltData.h"
#include "engine/Program.h"
#include "engine/System.h"
#include "platform/Files.h"
#include "platform/Text.h"
#include "state/CharacterStats.h"

namespace balance {

namespace {

// Two bounds on one fight: the turn limit ends a stalemate, and the frame limit ends a battle that
// never finishes its set-up or a turn. Either way the outcome stays TooLong.
constexpr int kTurnLimit = 40;
constexpr int kFrameLimit = 80000;
constexpr int kFramesPerSecond = 60;
constexpr int kStone = static_cast<int>(BattleStatus::Stone);
constexpr int kSilence = static_cast<int>(BattleStatus::Silence);
constexpr int64_t kLongFightHp = 3000;
// Each is an index into buffFlags and also the number of a bit in pendingRaise_.
constexpr int kRaisedAttack = 0, kRaisedDefence = 1, kRaisedMagicAttack = 3;

// A member turned to stone counts as out even with HP left, so a party of stone and fallen members
// has lost.
bool Able(const PartyBattler& b) {
    return b.absent == 0 && b.knockedOut == 0 && b.escaped == 0 && b.hp > 0 && b.status[kStone] == 0;
}
bool Able(const EnemyBattler& e) {
    return e.emptySlot == 0 && e.dead == 0 && e.escaped == 0 && e.hp > 0 && e.status[kStone] == 0;
}

// Written where the command window leaves a member's choice (action slot 0).
void Choose(PlayState& play, PartyBattler& b, int slot, PartyCommand command, TargetSide side,
            bool all, int target) {
    play.battleCommands[slot] = static_cast<int32_t>(command);
    b.targetSide[0] = static_cast<int32_t>(side);
    b.allTargets[0] = all ? 1 : 0;
    if (side == TargetSide::Opponents) {
        b.enemyTarget[0] = target;
    } else {
        b.allyTarget[0] = target;
    }
    // This reads magicId[0], so a caller that chooses Magic must set the id before calling Choose.
    // Id 86 gives flag 2, id 87 gives 1, and so does any other command.
    const bool listMagic = command == PartyCommand::Magic && b.magicId[0] < 87;
    play.memberActionFlags[slot] = listMagic ? 2 : 1;
}

}  // namespace

void BattleSimulator::SetUp() {
    FieldTest::SetUp();
    if (!std::filesystem::exists(testdata::DataDir() / "sys")) GTEST_SKIP() << "no built data folder";
    const std::u16string root = platform::GamePathFromHost(testdata::DataDir().string() + "/");
    RuntimeState& rt = system().runtime;
    platform::CopyText(rt.dataRoot, kPathCapacity, root);
    // Set before Initialize, so that the game starts up with audio already marked as unavailable.
    rt.audioUnavailable = 1;
    ASSERT_TRUE(game().Initialize());
    // Reached only if nothing above skipped or failed; Fight relies on it.
    loaded_ = true;
}

std::vector<int> BattleSimulator::FormationKindsOf(int map, int formation) {
    const testdata::BuiltMap built = testdata::LoadBuiltMap(map);
    std::vector<int> kinds;
    for (int e = 0; e < kEnemySlots; ++e) {
        // A formation record is 256 bytes and begins with the 16-bit kinds: formation 2, slot 3 is
        // read at 512 + 6 = 518.
        kinds.push_back(testdata::Int16At(built.formations, 256 * static_cast<size_t>(formation) + 2 * e));
    }
    return kinds;
}

void BattleSimulator::LoadFormations(int map) {
    const testdata::BuiltMap built = testdata::LoadBuiltMap(map);
    for (int f = 0; f < kFormationCount; ++f) {
        const size_t record = 256 * static_cast<size_t>(f);
        for (int e = 0; e < kEnemySlots; ++e) {
            play().formations[f][e] = testdata::Int16At(built.formations, record + 2 * e);
        }
        play().formationClass[f] = testdata::Int16At(built.formations, record + 80);
    }
}

void BattleSimulator::PrepareParty(const Party& party) {
    scene().ResetForNewGame();
    ASSERT_TRUE(game().SetUpNewGameCharacters());
    PlayState& p = play();
    DataTables& d = scene().dataTables;
    p.partySize = kPartySlots;
    p.enemySlotCount = kEnemySlots;
    // All members of the new game are marked absent first and the given heroes then cleared, so a
    // party of fewer heroes leaves the other slots empty.
    for (int s = 0; s < kPartySlots; ++s) p.absentFlags[p.partyMembers[s]] = 1;
    for (size_t s = 0; s < party.heroes.size(); ++s) {
        const Hero& h = party.heroes[s];
        p.partyMembers[s] = h.id;
        p.absentFlags[h.id] = 0;
        CharacterRecord& c = scene().characters[h.id];
        c.level = h.level;
        // Experience is set to the total for the level, so the two agree when ExpToNextLevel is
        // worked out below.
        c.exp = d.expTotal[h.level];
        for (int k = 0; k < 5; ++k) c.equipment[k] = h.equipment[k];
        // Needs the level and equipment in place, and must come before HP, EN and MP are filled up
        // to the maxima.
        DeriveCharacterStats(c, d.items);
        c.hp = c.maxHp;
        c.en = c.maxEn;
        c.mp = c.maxMp;
        c.expToNext = ExpToNextLevel(d, c);
        LearnNewMagic(scene(), h.id);
    }
    // Drops whatever the new game put in the inventory, so the fight has just the items of the
    // party.
    d.inventoryCount = 0;
    for (const auto& [item, count] : party.items) {
        d.inventory[d.inventoryCount].itemId = item;
        d.inventoryQuantity[d.inventoryCount] = count;
        ++d.inventoryCount;
    }
}

BattleRecord BattleSimulator::Fight(int map, int formation, const Party& party, uint32_t seed) {
    BattleRecord record;
    if (!loaded_) return record;
    PrepareParty(party);
    LoadFormations(map);
    PlayState& p = play();
    p.mapId = map;
    p.randomEncounterBattle = 0;
    p.formationId = formation;
    p.battleSetUpDone = 0;
    p.turnInProgress = 0;
    p.currentScene = SceneId::Battle;
    // The seed is global, so the old value is kept and put back after the loop. The loop is left
    // by break, never by return, to make sure of that.
    const SeedAddend kept = g_seedAddend;
    g_seedAddend = {seed, 0};
    for (int frame = 0; frame < kFrameLimit; ++frame) {
        // The fake clock moves on one second every 60 frames: frames 0 to 59 see 1000, frame 60
        // sees 1001. The same seed therefore meets the same times in each run.
        clock.seconds_ = 1000 + static_cast<uint32_t>(frame / kFramesPerSecond);
        if (p.battleSetUpDone != 0 && p.turnInProgress == 0) {
            // A turn has just ended here, except before the first one. The HP is measured ahead of
            // the limit check, so turn 40 is played out and counted too.
            if (record.turns > 0) record.lowestHpPercent = std::min(record.lowestHpPercent, PartyHpPercent());
            if (record.turns == kTurnLimit) break;
            ChooseCommands();
            ++record.turns;
        }
        game().BattleFrame();
        // Until the set-up is done the battlers are not those of this fight, so neither side may
        // be judged yet.
        if (p.battleSetUpDone == 0) continue;
        // The party is checked first: if both sides fall in the same frame, the battle is lost. A
        // loss leaves lowestHpPercent at its value from the last turn's end.
        if (PartyOut()) {
            record.outcome = Outcome::Lost;
            break;
        }
        if (EnemiesOut()) {
            record.outcome = Outcome::Won;
            // A win can come in the middle of a turn, so the HP is measured once more.
            record.lowestHpPercent = std::min(record.lowestHpPercent, PartyHpPercent());
            break;
        }
    }
    g_seedAddend = kept;
    return record;
}

bool BattleSimulator::PartyOut() const {
    const BattleSceneEntity& b = *g_game->battleScene;
    for (int s = 0; s < kPartySlots; ++s) {
        if (Able(b.party[s])) return false;
    }
    return true;
}

bool BattleSimulator::EnemiesOut() const {
    const BattleSceneEntity& b = *g_game->battleScene;
    for (int e = 0; e < kEnemySlots; ++e) {
        if (Able(b.enemies[e])) return false;
    }
    return true;
}

// Fallen members count with 0 HP but their full maximum: 50 of 100 and -5 of 100 give 25. Absent
// members are left out, and with nobody present the result is 0.
int BattleSimulator::PartyHpPercent() const {
    const BattleSceneEntity& b = *g_game->battleScene;
    int hp = 0, maxHp = 0;
    for (int s = 0; s < kPartySlots; ++s) {
        if (b.party[s].absent != 0) continue;
        hp += std::max(0, b.party[s].hp);
        maxHp += b.party[s].maxHp;
    }
    return maxHp > 0 ? 100 * hp / maxHp : 0;
}

void BattleSimulator::ChooseCommands() {
    MenuState& menu = scene().menuState;
    menu.menuPhase = menu.menuOpen = menu.messagePhase = 0;
    // Cleared before the slots choose in order, so that a later member sees what the earlier ones
    // of this turn have picked.
    pendingRaise_.fill(0);
    for (int s = 0; s < kPartySlots; ++s) ChooseFor(s);
    g_game->battleScene->commandMember = 0;
    play().magicListOpen = play().itemListOpen = 0;
    // Keeps Fight from choosing again until the battle code sets it back to 0.
    play().turnInProgress = 1;
}

// Casts a raising magic on the able ally without that raise whom `worth` ranks highest.
bool BattleSimulator::Raise(int slot, int magic, int flag, int (*worth)(const PartyBattler&)) {
    if (magic == 0) return false;
    BattleSceneEntity& battle = *g_game->battleScene;
    int best = -1;
    for (int s = 0; s < kPartySlots; ++s) {
        const PartyBattler& b = battle.party[s];
        // buffFlags shows only raises already in effect, so the bit in pendingRaise_ keeps two
        // members from casting the same raise on one ally in a turn.
        if (!Able(b) || b.buffFlags[flag] != 0 || pendingRaise_[s] & (1 << flag)) continue;
        // Only a higher worth replaces the best, so on a tie the earlier slot keeps it.
        if (best < 0 || worth(b) > worth(battle.party[best])) best = s;
    }
    if (best < 0) return false;
    pendingRaise_[best] |= 1 << flag;
    PartyBattler& me = battle.party[slot];
    me.magicId[0] = magic;
    Choose(play(), me, slot, PartyCommand::Magic, TargetSide::OwnSide, false, best);
    return true;
}

void BattleSimulator::ChooseFor(int slot) {
    PlayState& p = play();
    DataTables& d = scene().dataTables;
    BattleSceneEntity& battle = *g_game->battleScene;
    PartyBattler& me = battle.party[slot];
    if (!Able(me)) {
        p.battleCommands[slot] = static_cast<int32_t>(PartyCommand::CannotAct);
        return;
    }
    const int c = p.partyMembers[slot];
    // The ally in most danger, one fallen ally, and the able foes.
    int weakest = -1, weakestPercent = 101, fallen = -1, inDanger = 0;
    // The acting member is able and so is counted here too, which means weakest is always a valid
    // slot afterwards. The start at 101 lets a member with full HP be taken; of several fallen,
    // the last slot is kept.
    for (int s = 0; s < kPartySlots; ++s) {
        const PartyBattler& b = battle.party[s];
        if (b.absent != 0) continue;
        if (b.knockedOut != 0 || b.hp <= 0) {
            fallen = s;
            continue;
        }
        const int percent = 100 * b.hp / std::max(1, b.maxHp);
        if (percent < 50) ++inDanger;
        if (percent < weakestPercent) weakestPercent = percent, weakest = s;
    }
    std::vector<int> foes;
    for (int e = 0; e < kEnemySlots; ++e) {
        if (Able(battle.enemies[e])) foes.push_back(e);
    }
    // With no able foe nothing is chosen, and foes.front() below needs at least one.
    if (foes.empty()) return;
    int frailest = foes.front();
    for (int e : foes) {
        if (battle.enemies[e].hp < battle.enemies[frailest].hp) frailest = e;
    }
    // A long fight (a boss): worth raising the party's strength first.
    int64_t foeHp = 0;
    for (int e : foes) foeHp += battle.enemies[e].hp;
    const bool longFight = foeHp >= kLongFightHp;
    // What the member can cast now: the best of each use.
    int revive = 0, heal = 0, healAll = 0, strike = 0, raiseDefence = 0, raiseAttack = 0, raiseMagic = 0;
    int64_t strikeValue = 0;
    // Expected damage of a plain attack on the frailest foe: attack 120 against defence 30 at hit
    // rate 80 gives 90 * 80 / 100 = 72.
    const int64_t blow =
        std::max<int64_t>(1, me.attack - battle.enemies[frailest].defence) * std::min<int>(me.hitRate, 100) / 100;
    // A silenced member skips the loop, so all the ids stay 0 and only an item or a plain attack
    // remains.
    for (int k = 0; k < d.learnedMagicCount[c] && me.status[kSilence] == 0; ++k) {
        const int id = d.learnedMagic[c][k].magicId;
        const MagicRecord& m = d.magic[id];
        if (id <= 0 || me.mp < m.mpCost || me.en < m.enCost) continue;
        if (m.kind == 11 || m.kind == 12) revive = id;
        if (m.kind == 1 && m.targetClass == 2 && (heal == 0 || m.power > d.magic[heal].power)) heal = id;
        if (m.kind == 1 && m.targetClass == 3 && (healAll == 0 || m.power > d.magic[healAll].power)) healAll = id;
        if (m.kind == 15 && m.targetClass == 2) raiseDefence = id;
        if (m.kind == 14 && m.targetClass == 2) raiseAttack = id;
        if (m.kind == 28 && m.targetClass == 2) raiseMagic = id;
        if (m.kind == 13) {
            int64_t value = 0;
            // A magic on all foes is worth the sum over them: power 3 with magic attack 40 against
            // magic defence 20 is 100 on one foe and 300 on three such foes.
            for (int e : (m.targetClass == 9 ? foes : std::vector<int>{frailest})) {
                value += std::max<int64_t>(1, int64_t{m.power} * me.magicAttack - battle.enemies[e].magicDefence);
            }
            if (value > strikeValue) strikeValue = value, strike = id;
        }
    }
    // From here the first rule that fits decides and returns, so the order is the priority:
    // revive, heal, raise, strike. Healing all comes before healing one, but needs two members
    // below 50 percent.
    if (fallen >= 0 && revive != 0) {
        me.magicId[0] = revive;
        Choose(p, me, slot, PartyCommand::Magic, TargetSide::OwnSide, false, fallen);
        return;
    }
    if (inDanger >= 2 && healAll != 0) {
        me.magicId[0] = healAll;
        Choose(p, me, slot, PartyCommand::Magic, TargetSide::OwnSide, true, weakest);
        return;
    }
    if (weakestPercent < 50 && heal != 0) {
        me.magicId[0] = heal;
        Choose(p, me, slot, PartyCommand::Magic, TargetSide::OwnSide, false, weakest);
        return;
    }
    // Items wait for a lower mark than magic: a member at 40 percent is healed by magic if there
    // is any, but gets no item.
    if (weakestPercent < 35) {
        for (int i = 0; i < d.inventoryCount; ++i) {
            const ItemRecord& item = d.items[d.inventory[i].itemId];
            if (d.inventoryQuantity[i] <= 0 || (item.kind != 2 && item.kind != 20)) continue;
            me.itemId[0] = d.inventory[i].itemId;
            me.itemSlot = i;
            Choose(p, me, slot, PartyCommand::Item, TargetSide::OwnSide, item.kind == 20, weakest);
            return;
        }
    }
    // Raise takes the highest worth, so the negated defence picks the ally with the lowest; the
    // two attack raises go to the strongest.
    if (longFight && Raise(slot, raiseDefence, kRaisedDefence, [](const PartyBattler& b) { return -b.defence; })) return;
    if (longFight && Raise(slot, raiseAttack, kRaisedAttack, [](const PartyBattler& b) { return b.attack; })) return;
    if (longFight && Raise(slot, raiseMagic, kRaisedMagicAttack, [](const PartyBattler& b) { return b.magicAttack; })) return;
    // On equal values the plain attack is taken.
    if (strike != 0 && strikeValue > blow) {
        me.magicId[0] = strike;
        Choose(p, me, slot, PartyCommand::Magic, TargetSide::Opponents, d.magic[strike].targetClass == 9,
               frailest);
        return;
    }
    Choose(p, me, slot, PartyCommand::Attack, TargetSide::Opponents, false, frailest);
}

}  // namespace balance
