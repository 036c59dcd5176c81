// The pieces the field events share: the frame's context, the per-event latches, the key
// start, warps and rewards.
#pragma once
#include <cstdint>

#include "field/events/EventTables.h"

class CEvent001;
class CXa2;
class MapSceneEntity;
struct InputState;
struct MenuState;
struct MessageTextState;
struct PlayState;

namespace events {

// The latches of one event; they live for the whole run and are not saved.
struct EventLatch {
    bool started;
    bool opened;
    int stage;
    int answer;
    int count;
    int message;
};

struct EventContext {
    CEvent001& event;
    MapSceneEntity& scene;
    PlayState& play;
    MenuState& menu;
    MessageTextState& text;
    const InputState& input;
    CXa2& audio;
};

enum class WarpResult { None, Loaded, Failed };

bool Holds(const PlayState& play, const Condition& condition);
// The key start of an event: confirm held at the object with no window, no pending battle,
// and the event's own condition.
bool KeyStart(const EventContext& c, int object, bool condition);
bool ConfirmHeld(const EventContext& c);

// Fade out; at full fade leave the map and load the destination.
WarpResult Warp(const EventContext& c, int destination, int x, int y, int facing, int previousMap);
// One more of the item, or a new inventory entry for it.
void AddItem(MapSceneEntity& scene, int itemId);

// Opens the event's message once the window is closed (the open latch).
void OpenOnce(const EventContext& c, EventLatch& latch);

// The yes/no events: the question until it is answered, then the answer's part.
void RunInn(const EventContext& c, EventLatch& latch);
void RunJoinQuestion(const EventContext& c, EventLatch& latch);
void RunBossQuestion(const EventContext& c, EventLatch& latch);

}  // namespace events
