// MagicResolution: the magic and item blocks of the action-resolution pass. On the opening
// frame of the current battler's magic or item it checks the cost, rolls the hit, uses up
// the item, replaces a target that cannot take the effect, runs the effect family on each
// target, applies the cures, revivals and release itself, marks bounced magic and takes
// the cost.
#pragma once
#include <cstdint>

#include "battle/action/ItemMagicEffects.h"

class BattleSceneEntity;
class CXa2;
class GameRandom;
struct DataTables;
struct PlayState;
struct PartyBattler;
struct EnemyBattler;

class MagicResolution {
public:
    MagicResolution(BattleSceneEntity& battle, DataTables& tables, const PlayState& play,
                    CXa2* audio);

    // The sixteen blocks in the pass's order (a member on the enemies, on the members; an
    // enemy on the members, on the enemies; each one target, then all). memberTarget and
    // enemyTarget are the pass's local targets of the acting battler (for a member its
    // ally and enemy targets, for an enemy its party and enemy targets); replacements and
    // bounces are written into them. random is the pass's generator of this frame.
    void Resolve(GameRandom& random, int32_t& memberTarget, int32_t& enemyTarget);

    ItemMagicEffects& Effects() { return effects_; }

private:
    // Who casts on whom: the block's row.
    enum class Row { MemberOnEnemies, MemberOnMembers, EnemyOnMembers, EnemyOnEnemies };
    static bool ByMember(Row r) { return r == Row::MemberOnEnemies || r == Row::MemberOnMembers; }
    static bool OnOtherSide(Row r) { return r == Row::MemberOnEnemies || r == Row::EnemyOnMembers; }
    // The acting battler and what it uses, for one block.
    struct Action {
        Row row;
        bool all;
        int32_t self;  // the actor's index within its side
        int32_t slot;
        bool isMagic;
        int32_t id;  // magic or item id, within its table
        int32_t kind;
        int32_t* hitResult;
        int32_t* mp;
        int32_t* en;
        int32_t* wasHit;
        int32_t* targetSide;
        int32_t magicEvasion;
        int32_t magicHitRate;
        int32_t* done;  // the block's done marker, or null
        bool took;
    };

    void ResolveMember(GameRandom& random);
    void ResolveEnemy(GameRandom& random);
    template <class Actor>
    void RunBlock(Action& action, Row row, bool all, GameRandom& random);

    template <class Target>
    void SingleMagic(Action& action, Target* side, int count, int32_t& target, GameRandom& random);
    template <class Target>
    void AllMagic(Action& action, Target* side, int count, GameRandom& random);
    template <class Target>
    void SingleItem(Action& action, Target* side, int count, int32_t& target, GameRandom& random);
    template <class Target>
    void AllItem(Action& action, Target* side, int count, GameRandom& random);
    template <class Target>
    void ApplyItemToStanding(Action& action, Target& t);
    template <class Target>
    void ApplyPassCure(Action& action, Target* side, int count, int32_t& target,
                       int32_t& hpRegister, GameRandom& random);
    void ReleaseEveryone(Action& action);

    bool UseItem(const Action& action);
    void BounceSingle(Action& action, int32_t target, GameRandom& random);
    void BounceAll(Action& action, int32_t target);
    int32_t CallEffect(const Action& action, int32_t target);
    void PlayTookHoldSound();
    int32_t PartyCount() const;
    int32_t EnemyCount() const;

    BattleSceneEntity& battle_;
    DataTables& tables_;
    const PlayState& play_;
    ItemMagicEffects effects_;
    int32_t* memberTarget_ = nullptr;
    int32_t* enemyTarget_ = nullptr;
};
