// Game::BattleFrame: one frame of a battle. The passes run in a fixed order, each reading
// what the earlier ones wrote this frame; the drawing order is the same, bottom to top.
#include "battle/BattleFrame.h"

#include "battle/action/CObjectVuDXBtl20.h"
#include "battle/action/CObjectVuDXBtl21.h"
#include "battle/flow/CObjectVuDXBtl.h"
#include "battle/menu/CMenuVuDXBtl.h"
#include "battle/results/CObjectVuDXBtl40.h"
#include "battle/stage/CObjectVuDXBtl30.h"
#include "engine/Game.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/TextureSlot.h"
#include "field/CObjectVuDX.h"
#include "field/windows/SpriteDraw.h"
#include "state/MapSceneEntity.h"

void DrawBattleBackground(int32_t backdrop) {
    const int n = backdrop >= 0 && backdrop < kBattleBackdrops ? backdrop : 0;
    // 432 x 256 texels at three times: 8 pixels overhang left and right, 48 lines below.
    DrawQuad(TextureSlot::BattleBackgrounds + n, -8, 0, 1296, 768, 0, 0, 432, 256);
}

void Game::BattleFrame() {
    CObjectVuDXBtl flow;
    CObjectVuDXBtl20 resolution;
    CObjectVuDXBtl21 damage;
    CObjectVuDXBtl30 stage;
    CObjectVuDXBtl40 results;
    CMenuVuDXBtl menu;
    CObjectVuDX objects;

    graphics->ClearSprites();
    flow.SetUpBattle();
    menu.HandleCommandInput();
    DrawBattleBackground(mapScene->GetPlayState()->battleBackdrop);
    flow.StepBattle();
    resolution.ResolveAction();
    damage.ApplyDamage();
    stage.DrawFightersAndEffects();
    results.StepResults();
    menu.DrawBattleMenu();
    results.DrawStatusIcons();
    stage.DrawImpactFlash();
    UpdateScreenFade();
    UpdateMusicFade();
    // The fade after every pass covers the whole battle picture.
    objects.DrawFade();
    objects.DrawViewBorders();
    objects.DrawDebugValues();
}
