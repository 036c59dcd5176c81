// ItemMagicEffects: the effect family, what one item or one magic does to one target. The
// resolution pass calls one operation per target; each works only on the battle record and
// the item and magic tables, so it runs without a battle frame.
#pragma once
#include <cstdint>
#include <optional>

class BattleSceneEntity;
class CXa2;
class GameRandom;
struct DataTables;
struct PartyBattler;
struct EnemyBattler;

class ItemMagicEffects {
public:
    // audio may be null (no sound). The actor is the current battler of the record: party
    // slot currentBattler, or enemy currentEnemy, at its own action slot.
    ItemMagicEffects(BattleSceneEntity& battle, const DataTables& tables, CXa2* audio);

    // Every magic operation draws from a fresh generator seeded like every random user of
    // the game; a fixed seed makes the draws repeatable (tests).
    void UseFixedSeed(uint32_t seed) { fixedSeed_ = seed; }

    // Magic on target t (a party slot or an enemy index). 1 when the magic's kind is one
    // this family applies, hit or miss; 0 for any other kind, nothing then changed. The
    // single-target forms write the HP amount into battler 0 of the target's side, the
    // all-target forms into the target's own field.
    int32_t ApplyMemberMagicToEnemy(int32_t t);
    int32_t ApplyMemberMagicToAllEnemies(int32_t t);
    int32_t ApplyMemberMagicToMember(int32_t t);
    int32_t ApplyMemberMagicToAllMembers(int32_t t);
    int32_t ApplyEnemyMagicToMember(int32_t t);
    int32_t ApplyEnemyMagicToAllMembers(int32_t t);
    int32_t ApplyEnemyMagicToEnemy(int32_t t);
    int32_t ApplyEnemyMagicToAllEnemies(int32_t t);

    // An item on target t: exact amounts, no draws, no sound. 1 (0 only when an index is
    // out of its table, nothing then changed).
    int32_t ApplyMemberItemToMember(int32_t t);
    int32_t ApplyMemberItemToEnemy(int32_t t);
    int32_t ApplyEnemyItemToMember(int32_t t);
    int32_t ApplyEnemyItemToEnemy(int32_t t);

    // Plays effect n (when there is audio) and remembers it.
    void PlaySound(int32_t n);
    // The last effect sound played through this view, -1 before any.
    int32_t lastSound = -1;

private:
    template <class Actor, class Target>
    int32_t ApplyMagic(Actor* actor, int32_t slot, Target* target, int32_t* hpRegister,
                       bool allTargets);
    template <class Actor, class Target>
    int32_t ApplyItem(Actor* actor, int32_t slot, Target* target, int32_t* hpRegister);
    template <class Actor, class Target>
    void Drain(int32_t kind, Actor& actor, Target& target, int32_t& hpRegister, bool allTargets,
               GameRandom& random);

    PartyBattler* Member(int32_t slot);
    EnemyBattler* Enemy(int32_t index);
    PartyBattler* MemberActor();
    EnemyBattler* EnemyActor();

    BattleSceneEntity& battle_;
    const DataTables& tables_;
    CXa2* audio_;
    std::optional<uint32_t> fixedSeed_;
};
