// Game::CardFrame: the picture card that ends the story, and CMenuVuDX::ResetGame, the
// return from a finished or abandoned game to the title (or to the card).
// Upward, on purpose: resetting a finished or abandoned game clears the battle record.
#include "battle/BattleSceneEntity.h"
#include "engine/Game.h"
#include "engine/System.h"
#include "engine/render/CDx_Gr.h"
#include "field/CObjectVuDX.h"
#include "field/events/CEvent001.h"
#include "field/menu/CMenuVuDX.h"
#include "field/title/CTitleVuDX.h"
#include "state/CLoadFile.h"
#include "state/MapSceneEntity.h"

namespace {

// Card frames since the last wrap; the card fades out after one wrap and the game resets
// at the next one that finds the screen covered.
constexpr int kCardWrap = 180;
int g_cardFrames = 0;

}  // namespace

void Game::CardFrame() {
    graphics->ClearSprites();
    DrawFullScreenCard();
    UpdateScreenFade();
    UpdateMusicFade();
    CObjectVuDX().DrawFadeAndBorders();
    // The card takes no keys: it ends by itself.
    if (g_cardFrames <= kCardWrap) {
        ++g_cardFrames;
        return;
    }
    PlayState& play = mapScene->playState;
    play.fadeOutRequest = 1;
    play.fadeInRequest = 0;
    mapScene->menuState.messagePhase = 0;
    g_cardFrames = 0;
    CMenuVuDX().ResetGame(0);
}

void CMenuVuDX::ResetGame(int toCard) {
    PlayState& play = mapScene_->playState;
    if (play.fadeLevel != 255) return;
    // The map is left behind.
    play.mapReloadPending = 1;
    play.mapSettingsPending = 1;
    CLoadFile(system_, mapScene_).FreeMapCells();
    system_->runtime.currentMusic = 0;
    system_->runtime.musicRestart = 0;
    play.mapId = play.previousMapId = 0;
    // Battle and game state back to the title; no event of this game is left half run.
    battleScene_->Reset();
    mapScene_->ResetToTitle();
    mapScene_->ClearMenuState();
    CEvent001::ClearLatches();
    // The next scene fades in.
    play.fadeOutRequest = 0;
    play.fadeInRequest = 1;
    play.sceneRequest = SceneRequest::None;
    play.currentScene = toCard != 0 ? SceneId::Card : SceneId::Title;
    play.fadeLevel = 255;
}
