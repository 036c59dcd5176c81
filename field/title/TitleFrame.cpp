// Game::TitleFrame: the title scene frame.
#include "engine/Game.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/CReSur.h"
#include "field/CObjectVuDX.h"
#include "field/title/CTitleVuDX.h"
#include "platform/MessageBox.h"
#include "state/MapSceneEntity.h"

namespace {
// A staged-load step that keeps failing shows its box once, not every frame.
bool g_loadFailureShown = false;
}  // namespace

void Game::TitleFrame() {
    if (!CReSur().Reload(0)) {
        if (!g_loadFailureShown) platform::ShowMessageBox(u"失敗しました。4", u"Error");
        g_loadFailureShown = true;
        return;
    }
    g_loadFailureShown = false;
    graphics->ClearSprites();
    CTitleVuDX title;
    title.Draw();
    if (mapScene->playState.textureLoadPending == 0) title.Update();
    UpdateScreenFade();
    UpdateMusicFade();
    CObjectVuDX().DrawFadeAndBorders();
}
