/*
 * Copies its three pointers from g_game once, then runs the pass in fixed order: vitals are
 * written back before the turn end, so poison damage reaches the characters a frame later.
 */
#include "battle/results/CObjectVuDXBtl40.h"

#include "engine/Game.h"
#include "engine/Random.h"

CObjectVuDXBtl40::CObjectVuDXBtl40()
    : system_(g_game->system), mapScene_(g_game->mapScene), battleScene_(g_game->battleScene) {}

void CObjectVuDXBtl40::StepResults() {
    GameRandom random;
    StepResults(random);
}

void CObjectVuDXBtl40::StepResults(GameRandom& random) {
    PrepareActionNumbers();
    DrawActionPopups();
    WriteBackVitals();
    StepTurnEnd(random);
    StepOutcome(random);
    StepBattleEnd();
    WriteStatusLines();
}
