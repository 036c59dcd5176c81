// One battle frame while a member's magic effect plays: the scene logic and the sprite
// submission of every battle pass, without a GPU. The caster's action is held in its steps
// 1..8, so that the particles keep flying; fire on one foe (one orbit of 4 x 96 points) and
// on all six (six drifts of 4 x 96).
#include <benchmark/benchmark.h>

#include <cmath>
#include <numbers>

#include "battle/BattleSceneEntity.h"
#include "engine/Game.h"
#include "engine/System.h"
#include "engine/render/CDx_Gr.h"
#include "state/MapSceneEntity.h"

namespace {

constexpr int32_t kFormation = 16;  // six foes in two zig-zag columns

// A new game's party against six foes, after the battle's set-up.
void StartBattle(Game& game) {
    game.mapScene->ResetForNewGame();
    AssetTables& t = game.mapScene->assetTables;
    for (int k = 0; k < 256; ++k) {
        t.cosTable[k] = std::cos(k * std::numbers::pi / 128.0);
        t.sinTable[k] = std::sin(k * std::numbers::pi / 128.0);
    }
    game.graphics->Init(game.system, game.mapScene);
    game.system->screen.viewWidth = 1248;
    game.system->screen.viewHeight = 720;
    PlayState& play = game.mapScene->playState;
    for (int i = 0; i < kPartySlots; ++i) {
        CharacterRecord& c = game.mapScene->characters[play.partyMembers[i]];
        c.hp = c.maxHp = c.mp = c.maxMp = c.en = c.maxEn = 999;
        c.speed = 200 - i;
    }
    for (int e = 0; e < kEnemySlots; ++e) play.formations[kFormation][e] = 1;
    play.formationId = kFormation;
    play.randomEncounterBattle = 0;
    play.battleSetUpDone = 0;
    play.currentScene = SceneId::Battle;
    game.BattleFrame();
}

// Member 0 casts magic `id` on the first foe or on all; everyone else guards.
void CastMagic(Game& game, int32_t id, bool all) {
    PlayState& play = game.mapScene->playState;
    BattleSceneEntity& b = *game.battleScene;
    for (int s = 0; s < kPartySlots; ++s) play.battleCommands[s] = 2;
    play.battleCommands[0] = 1;
    b.party[0].magicId[0] = id;
    b.party[0].targetSide[0] = 0;
    b.party[0].allTargets[0] = all ? 1 : 0;
    b.party[0].enemyTarget[0] = 0;
    game.mapScene->menuState.menuPhase = 0;
    game.mapScene->menuState.menuOpen = 0;
    play.turnInProgress = 1;
}

// Keeps the foes standing and the caster's action within its effect steps.
void HoldTheAction(Game& game) {
    BattleSceneEntity& b = *game.battleScene;
    for (EnemyBattler& e : b.enemies) e.hp = e.maxHp = 99999;
    if (b.currentBattler == 0 && b.actionStep >= 9) b.actionStep = 1, b.stepFrame = 0;
}

void RunEffectFrames(benchmark::State& state, int32_t magicId, bool all) {
    Game* game = new Game();
    g_game = game;
    StartBattle(*game);
    CastMagic(*game, magicId, all);
    BattleSceneEntity& b = *game->battleScene;
    for (int f = 0; f < 400 && !(b.currentBattler == 0 && b.actionStep == 1); ++f) {
        HoldTheAction(*game);
        game->BattleFrame();
    }
    if (!(b.currentBattler == 0 && b.actionStep == 1)) {
        state.SkipWithError("the caster never acted");
    } else {
        for (auto _ : state) {
            HoldTheAction(*game);
            game->BattleFrame();
            benchmark::DoNotOptimize(game->graphics->batchCount);
        }
        state.counters["sprites"] = game->graphics->batchCount;
    }
    game->ReleaseMembers();
    delete game;
    g_game = nullptr;
}

void BM_BattleFrameFireOnOne(benchmark::State& state) { RunEffectFrames(state, 43, false); }
void BM_BattleFrameFireOnAll(benchmark::State& state) { RunEffectFrames(state, 44, true); }

BENCHMARK(BM_BattleFrameFireOnOne)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);
BENCHMARK(BM_BattleFrameFireOnAll)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
