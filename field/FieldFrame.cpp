// Game::FieldFrame: one frame of the field in its fixed order: input and the encounter
// countdown at rest, events, the objects' decisions and movement, fades, the draw list,
// the battle start, drawing, windows, the scene request and the fade quad.
#include "engine/Game.h"
#include "engine/System.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/CReSur.h"
#include "field/CBGVuDX.h"
#include "field/CDungeon.h"
#include "field/CObjectVuDX.h"
#include "field/FieldFrameSteps.h"
#include "field/events/CEvent001.h"
#include "field/menu/CMenuVuDX.h"
#include "platform/Window.h"
#include "state/MapSceneEntity.h"

namespace {

bool InRange(int32_t phase, int low, int high) { return phase >= low && phase <= high; }

constexpr int kMessageGlyphSlots = 800;

// Keys, collision, camera, map settings and the countdown, with the player at rest.
void InputStep(Game& game, CObjectVuDX& objects, CBGVuDX& layers) {
    PlayState& play = *game.mapScene->GetPlayState();
    CMenuVuDX().HandleFieldMenuInput();
    objects.ReadPlayerInput();
    objects.CheckCollision(0);
    layers.UpdateCamera();
    const bool mapEntryFrame = play.mapSettingsPending == 1;
    if (mapEntryFrame) CDungeon().ApplyMapSettings(play.mapId);
    if (play.encountersEnabled == 1 && play.encounterLatch == 0) {
        field::CountEncounterStep(play, mapEntryFrame);
    }
}

// What an object at rest does next.
void Decide(Game& game, CObjectVuDX& objects, int i, bool onScreen) {
    const MapSceneEntity& scene = *game.mapScene;
    const FieldObject& o = scene.fieldObjects[i];
    const FieldObjectPhase& b = o.phases[scene.playState.storyPhase];
    const MenuState& menu = scene.menuState;
    MoveCommand command{};
    command.object = i;
    command.facing = b.initialFacing;
    command.movementKind = static_cast<int32_t>(MovementKind::Stand);
    if (o.absent != 0 || InRange(menu.menuPhase, 1, 8)) {
        objects.DecideMove(command);
        return;
    }
    if (InRange(menu.shopPhase, 1, 8)) {
        CMenuVuDX().FaceEachOther();
        objects.DecideMove(command);
        return;
    }
    if (!onScreen) return;
    const MessageTextState& text = scene.dataTables.messageTextState;
    const bool talkingTo =
        InRange(menu.messagePhase, 1, 8) && text.talkInProgress != 0 && i == text.touchedObject;
    if (talkingTo) {
        CMenuVuDX().FaceEachOther();
    } else {
        command.movementKind = b.movementKind;
    }
    command.restProgress = 48;
    command.restCurveIndex = 65;
    objects.DecideMove(command);
    objects.CheckCollision(i);
}

// The player's movement, then every other object's decision and movement.
void MoveObjects(Game& game, CObjectVuDX& objects) {
    MapSceneEntity& scene = *game.mapScene;
    PlayState& play = scene.playState;
    const ScreenSettings& screen = *game.system->GetScreenSettings();
    FieldObject& p = scene.fieldObjects[0];

    p.baseSpeed = 3;
    p.animDivisor = 1;
    objects.MoveStep(0);
    objects.AdvanceWalkFrame(0);
    for (int i = 1; i < kFieldObjectCount; ++i) objects.FollowScroll(i);
    field::TickUpdate(p, play);

    const bool reload = play.mapReloadPending == 1;
    for (int i = 1; i < kFieldObjectCount; ++i) {
        FieldObject& o = scene.fieldObjects[i];
        o.baseSpeed = 1;
        o.animDivisor = 1;
        if (reload) field::PutAtRest(o);
    }
    play.mapReloadPending = 0;

    if (play.storyPhase < 0 || play.storyPhase >= kStoryPhases) play.storyPhase = 0;
    const bool menuOpen = InRange(scene.menuState.menuPhase, 1, 8);
    for (int i = 1; i < kFieldObjectCount; ++i) {
        FieldObject& o = scene.fieldObjects[i];
        const bool onScreen = field::OnScreen(o, screen.viewWidth, screen.viewHeight);
        if (field::AtRest(o)) Decide(game, objects, i, onScreen);
        if (!onScreen || menuOpen) continue;
        if (o.animCounter % o.animDivisor == 0) {
            objects.MoveStep(i);
            objects.AdvanceWalkFrame(i);
        }
        field::TickUpdate(o, play);
    }
}

// The windows drawn over the map.
void Windows(Game& game) {
    MenuState& menu = *game.mapScene->GetMenuState();
    if ((game.system->GetInputState()->buttonBits & 3) == 0 && menu.messagePhase == 16) {
        menu.messagePhase = 0;
        for (int k = 0; k < kMessageGlyphSlots; ++k) {
            game.graphics->ReleaseTexture(TextureSlot::MessageGlyphs + k);
        }
    }
    if (InRange(menu.messagePhase, 1, 16)) CMenuVuDX().DrawTalkWindow();
    if (InRange(menu.menuPhase, 1, 16)) {
        CMenuVuDX().UpdateFieldMenu();
        if (menu.menuPhase == 16) menu.menuPhase = 0;
    }
    CMenuVuDX().FinishQuitToTitle();
    if (game.mapScene->playState.shopOpen != 0) {
        CMenuVuDX shop;
        shop.HandleShopInput();
        shop.UpdateShop();
    }
}

}  // namespace

void Game::FieldFrame() {
    PlayState& play = *mapScene->GetPlayState();
    CObjectVuDX objects;
    CBGVuDX layers;

    // The leader's sheet; without it the frame does nothing.
    graphics->ClearSprites();
    if (!CReSur().ReloadLeaderSprite()) return;

    // Input only at rest and with no door running.
    if (field::AtRest(mapScene->fieldObjects[0]) && play.doorCounter == 0) {
        InputStep(*this, objects, layers);
    } else {
        play.encounterLatch = 0;
        play.previousMapId = play.mapId;
    }

    // The events. A warp whose map failed to load has shown its message and left the old
    // map: the game ends the orderly way rather than retrying the load every frame.
    if (CEvent001().Update() == 0) platform::PostMessage({platform::MessageKind::Close, 0, {}});

    // Objects move after the events, so that these see this frame's input and collision.
    MoveObjects(*this, objects);

    UpdateScreenFade();
    UpdateMusicFade();
    field::SortDrawList(*mapScene);
    CObjectVuDX::sharedWalkCounter = (CObjectVuDX::sharedWalkCounter + 1) % 48;
    field::StartBattleWhenPending(*this);

    // Everything is drawn after all movement: lower planes, objects by depth, upper planes.
    layers.DrawLayers(0);
    for (int k = 0; k < kFieldObjectCount; ++k) objects.DrawObject(k);
    layers.DrawLayers(1);

    // The question's window once its last page is typed.
    const MessageTextState& text = mapScene->dataTables.messageTextState;
    if (play.choicePending != 0 && text.pageComplete != 0 && text.pagesLeft == 1) {
        CMenuVuDX().UpdateYesNoWindow();
    }
    field::ActOnSceneRequest(*this);
    Windows(*this);

    // The second fade step, then the fade quad over the windows and the borders over it.
    UpdateScreenFade();
    UpdateMusicFade();
    objects.DrawFade();  // the same quad the other scene frames draw
    objects.DrawViewBorders();
    objects.DrawDebugValues();
}
