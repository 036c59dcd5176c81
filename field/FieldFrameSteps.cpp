/*
 * Holds the rules that decide when a field object may act, when a battle begins and in which order
 * objects are drawn. FieldFrame calls these functions at fixed points of a frame, and they pass
 * results on through PlayState and the FieldObject array rather than through return values.
 * CountEncounterStep raises encounterBattlePending; StartBattleWhenPending then runs every frame,
 * starts a fade-out and changes the scene once the fade is complete. TickUpdate moves the counters
 * that AtRest and the walk timing depend on, and SortDrawList prepares the slots that DrawObject
 * reads.
 */
#include "field/FieldFrameSteps.h"

#include "engine/Game.h"
#include "engine/Random.h"
#include "engine/System.h"
#include "engine/audio/COggVStm.h"
#include "field/menu/CMenuVuDX.h"
#include "state/CLoadFile.h"
#include "state/MapSceneEntity.h"

namespace field {

bool AtRest(const FieldObject& o) {
    if (o.curveMove == 0) return o.stepProgress >= 48;
    // A curve step needs both counters finished; progress 48 with curve index 60 is still moving.
    // A curveMove other than 0 or 1 never counts as rest.
    if (o.curveMove == 1) return o.stepProgress >= 48 && o.curveIndex >= 65;
    return false;
}

void PutAtRest(FieldObject& o) {
    o.speed = 1;
    // A whole multiple of animDivisor, so FieldFrame's remainder test lets the object move on this
    // very frame. animDivisor must be set before this call.
    o.animCounter = 48 * o.animDivisor;
    o.stepProgress = 48;
    o.curveIndex = 65;
}

bool OnScreen(const FieldObject& o, int viewWidth, int viewHeight) {
    return o.screenX >= -96 && o.screenX < viewWidth + 96 && o.screenY >= -240 &&
           o.screenY < viewHeight + 240;
}

void CountEncounterStep(PlayState& play, bool mapEntryFrame) {
    // A fresh countdown of 40..49 rests.
    if (play.encounterCountDrawn == 0) {
        GameRandom random;
        // The draw and the first subtraction can fall in the same call: 45 drawn on an ordinary
        // rest leaves 44, while on a map entry frame it stays 45.
        play.encounterStepsLeft = 40 + random.Range(0, 9);
        play.encounterCountDrawn = 1;
    }
    // Run out on a frame of the same map: the battle starts at the next rest.
    if (!mapEntryFrame) play.encounterStepsLeft -= 1;
    if (play.encounterStepsLeft < 1) {
        play.battleRequested = 1;
        play.encounterCountDrawn = 0;
        // FieldFrame updates previousMapId while the player is moving. When the ids differ no
        // battle becomes pending, and the next counted rest draws a new countdown.
        if (play.mapId == play.previousMapId && !mapEntryFrame) play.encounterBattlePending = 1;
    }
    // Once per rest.
    play.encounterLatch = 1;
}

void StartBattleWhenPending(Game& game) {
    PlayState& play = *game.mapScene->GetPlayState();
    // The pending flags are left set, so a battle that falls due in mid-step waits for the tile
    // boundary.
    if (!AtRest(game.mapScene->fieldObjects[0])) return;
    if (play.encounterBattlePending != 1 && play.scriptedBattleRequest <= 0) return;
    // Control waits while the screen fades out.
    play.playerControlEnabled = 0;
    // The fade is requested only from level 0; at levels 1 to 254 the function just waits for a
    // later frame.
    if (play.fadeLevel == 0) {
        play.fadeOutRequest = 1;
        play.fadeInRequest = 0;
    }
    if (play.fadeLevel != 255) return;
    // The battle track from its beginning; the field track is remembered.
    RuntimeState& rt = *game.system->GetRuntimeState();
    // Saved before currentMusic is overwritten, otherwise the field track would be lost.
    rt.fieldMusic = rt.currentMusic;
    rt.currentMusic = play.scriptedBattleRequest == 1 ? 3 : 4;
    rt.musicRestart = 1;
    RewindMusicTrack(rt.currentMusic);
    // Windows closed; the formation for the battle set-up.
    game.mapScene->ClearMenuState();
    // Read before scriptedBattleRequest is cleared below. If a random battle is pending as well,
    // the scripted one wins and both requests are dropped.
    const bool scripted = play.scriptedBattleRequest > 0;
    play.randomEncounterBattle = scripted ? 0 : 1;
    play.formationId = scripted ? 80 : 0;
    // The battle scene, entered at full fade.
    rt.musicRestart = 0;
    play.encounterBattlePending = 0;
    play.fadeLevel = 255;
    play.fadeOutRequest = 0;
    play.fadeInRequest = 1;
    play.scriptedBattleRequest = 0;
    play.playerControlEnabled = 1;
    play.battleRequested = 0;
    play.currentScene = SceneId::Battle;
}

void ActOnSceneRequest(Game& game) {
    const SceneRequest request = game.mapScene->GetPlayState()->sceneRequest;
    if (request != SceneRequest::Card && request != SceneRequest::Title) return;
    CMenuVuDX().ResetGame(request == SceneRequest::Card ? 1 : 0);
}

void TickUpdate(FieldObject& o, const PlayState& play) {
    const int s = o.speed;
    const int divisor = o.animDivisor > 0 ? o.animDivisor : 1;
    if (o.curveMove != 0) {
        // A curve index outside the table counts as speed 0, so the counter stands still but the
        // index can still advance.
        const int entry = o.curveIndex >= 0 && o.curveIndex < kSpeedCurveLength
                              ? play.speedCurve[o.curveIndex]
                              : 0;
        o.animCounter += s * entry;
        if (o.animCounter % divisor == 0) {
            o.curveIndex += s;
            // Held at exactly 65, the value AtRest waits for: index 63 at speed 3 would give 66
            // and becomes 65.
            if (o.curveIndex > 64) o.curveIndex = 65;
        }
    } else {
        o.animCounter += s;
    }
    o.animCounter %= 48 * divisor;
}

// Only drawOrder and depthKey are moved, so after the sort these two fields describe a draw slot,
// while the other fields of the same element still belong to object k. Objects with equal worldY
// may come out in either order.
void SortDrawList(MapSceneEntity& mapScene) {
    FieldObject* objects = mapScene.fieldObjects;
    for (int k = 0; k < kFieldObjectCount; ++k) {
        objects[k].drawOrder = k;
        objects[k].depthKey = objects[k].worldY;
    }
    // Shell sort with the gaps 121, 40, 13, 4, 1.
    int gap = 1;
    while (gap < 85) gap = 3 * gap + 1;
    for (; gap > 0; gap /= 3) {
        for (int i = gap; i < kFieldObjectCount; ++i) {
            const int32_t order = objects[i].drawOrder;
            const int32_t key = objects[i].depthKey;
            int j = i;
            while (j >= gap && objects[j - gap].depthKey > key) {
                objects[j].drawOrder = objects[j - gap].drawOrder;
                objects[j].depthKey = objects[j - gap].depthKey;
                j -= gap;
            }
            objects[j].drawOrder = order;
            objects[j].depthKey = key;
        }
    }
}

}  // namespace field
