// The steps of the field frame that keep their own rules: the rest test, the encounter
// countdown, the battle start, the scene request, the tick update and the draw list.
#pragma once

class Game;
class MapSceneEntity;
struct FieldObject;
struct PlayState;

namespace field {

// At rest on a tile boundary: the straight or curve step is done.
bool AtRest(const FieldObject& object);
// Puts an object at rest on its tile, as a map entry does, so that it takes its next
// decision (the player: the keys) at once.
void PutAtRest(FieldObject& object);
// Within the bounds where an object decides and moves (view plus a margin).
bool OnScreen(const FieldObject& object, int viewWidth, int viewHeight);

// Counts one rest toward the next random encounter (a fresh countdown when none runs).
void CountEncounterStep(PlayState& play, bool mapEntryFrame);
// The fade-out and hand-over to the battle scene once a battle is pending.
void StartBattleWhenPending(Game& game);
// At full fade: back to the title state and on to the card or the title.
void ActOnSceneRequest(Game& game);
// The object's tick counter and, on a curve step, its curve position.
void TickUpdate(FieldObject& object, const PlayState& play);
// Draw slots 0..254 by world y, ascending.
void SortDrawList(MapSceneEntity& mapScene);

}  // namespace field
