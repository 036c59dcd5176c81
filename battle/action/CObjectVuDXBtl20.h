// CObjectVuDXBtl20: the action-resolution view. Each frame it works out what the current
// battler's action does: a physical attack's critical, hit, evasion, damage and the
// replacement of a target that is gone; magic and items branch off to their own blocks.
#pragma once
#include <cstdint>

class CXa2;
class System;
class MapSceneEntity;
class BattleSceneEntity;
class GameRandom;

class CObjectVuDXBtl20 {
public:
    // Copies the audio, System, game-state and battle-record pointers from g_game.
    CObjectVuDXBtl20();
    virtual ~CObjectVuDXBtl20() = default;

    // One frame of resolution; returns the target last written back to the actor.
    int32_t ResolveAction();
    int32_t ResolveAction(GameRandom& random);

    void PlayHitSound();
    void PlayEffectSound();
    void PlaySoundEffect(int32_t n);

    // The acting battler's two targets, loaded from its record at the start of a frame and
    // written back at the end, so that a replacement stays recorded: for a member its ally
    // and enemy targets, for an enemy its party and enemy targets.
    struct LocalTargets {
        int32_t member;
        int32_t enemy;
    };

private:
    void ResolveMemberAttack(int member, LocalTargets& targets, GameRandom& random);
    void ResolveEnemyAttack(int enemy, LocalTargets& targets, GameRandom& random);

    CXa2* audio_;
    System* system_;
    MapSceneEntity* mapScene_;
    BattleSceneEntity* battleScene_;
};
