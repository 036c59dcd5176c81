/*
 * Provides the steps the events are built from: a key start, a window opened once, a warp by fade
 * and load, and an item reward. Nothing is remembered here: a warp's progress lies in the fade
 * level, a window's in messagePhase and the latch, so callers repeat Warp and OpenOnce every
 * frame.
 */
#include "field/events/EventMachinery.h"

#include "engine/System.h"
#include "field/MapLoad.h"
#include "field/events/CEvent001.h"
#include "state/MapSceneEntity.h"

namespace events {

namespace {
constexpr int kConfirm = 1;
}

bool Holds(const PlayState& play, const Condition& condition) {
    // A flag outside the table means no condition: -1 always holds.
    if (condition.flag < 0 || condition.flag >= kEventFlagCount) return true;
    return play.eventFlags[condition.flag] == condition.value;
}

bool ConfirmHeld(const EventContext& c) { return (c.input.buttonBits & kConfirm) != 0; }

bool KeyStart(const EventContext& c, int object, bool condition) {
    return eventTargetObject == object && ConfirmHeld(c) && c.menu.messagePhase == 0 &&
           c.play.playerTouched == 1 && c.play.battleRequested == 0 && condition;
}

void OpenOnce(const EventContext& c, EventLatch& latch) {
    if (c.menu.messagePhase != 0 || latch.opened) return;
    c.menu.messagePhase = static_cast<int>(WindowPhase::Opening);
    latch.opened = true;
}

WarpResult Warp(const EventContext& c, int destination, int x, int y, int facing, int previousMap) {
    PlayState& play = c.play;
    play.fadeOutRequest = 1;
    play.fadeInRequest = 0;
    play.playerControlEnabled = 0;
    if (play.fadeLevel != 255) return WarpResult::None;
    c.event.LeaveMap();
    // Set before the load, because LoadMap calls PlaceObject(0) and stores no facing for object 0,
    // so the facing given here stands.
    FieldObject& p = c.scene.fieldObjects[0];
    p.worldX = x;
    p.worldY = y;
    if (facing != kNoFacing) p.facing = facing;
    play.mapId = destination;
    if (previousMap != 0) play.previousMapId = previousMap;
    return LoadScenario(destination) ? WarpResult::Loaded : WarpResult::Failed;
}

void AddItem(MapSceneEntity& scene, int itemId) {
    DataTables& d = scene.dataTables;
    int count = d.inventoryCount;
    // A count out of range is treated as an empty inventory, which keeps the indexes below in
    // bounds.
    if (count < 0 || count > kInventoryCapacity) count = 0;
    for (int k = 0; k < count; ++k) {
        if (d.inventory[k].itemId == itemId) {
            ++d.inventoryQuantity[k];
            return;
        }
    }
    if (count == kInventoryCapacity) return;  // no room: the reward is lost, nothing breaks
    d.inventory[count].itemId = itemId;
    d.inventoryQuantity[count] = 1;
    d.inventoryCount = count + 1;
}

}  // namespace events
