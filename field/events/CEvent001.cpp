/*
 * Runs the map events of one field frame for the object the player touches. CEvent001::Update
 * gathers references into an EventContext, copies the touched object into eventTargetObject and
 * tries the warps first; the chests, talks, shops and story events get their turn only when no map
 * was loaded and no load failed. Those events are small state machines stepped once per frame, and
 * their progress is kept in file-level latches, because a CEvent001 holds nothing but pointers.
 * ClearLatches has to run between two games so that no half-run event carries over.
 */
#include "field/events/CEvent001.h"

#include <algorithm>
#include <span>

#include "engine/Game.h"
#include "engine/System.h"
#include "engine/audio/CXa2.h"
#include "field/events/EventMachinery.h"
#include "field/menu/CMenuVuDX.h"
#include "state/CLoadFile.h"
#include "state/MapSceneEntity.h"

// Set by Update before the handlers run; RunWarps, RunObjectEvents and KeyStart all read it, so it
// must hold this frame's touch.
int32_t eventTargetObject = 0;

using namespace events;

namespace {

constexpr int kLatchesPerKind = 32;

EventLatch g_talkLatches[kLatchesPerKind];
EventLatch g_chestLatches[kLatchesPerKind];
EventLatch g_shopLatches[kLatchesPerKind];
EventLatch g_innLatch;
EventLatch g_joinLatch;
EventLatch g_bossLatch;
EventLatch g_cardLatch;

constexpr int kOpenDoorPose = 2;
constexpr int kOpenChestPose = 1;
constexpr int kFarewellMessage = 4;
constexpr int kCardMessage = 81;

EventContext Context(CEvent001& event, System& system, MapSceneEntity& scene, CXa2& audio) {
    return {
        event,        scene, scene.playState, scene.menuState, scene.dataTables.messageTextState,
        system.input, audio};
}

// Called again each frame while the door is the target, with doorCounter as its clock. With
// eventStepLengthShort at 20, the open pose shows for counts 1 to 8, frameMode is 0 from 9 on, and
// from 19 on Warp is called until the fade is complete and the map loads. The counter stops at 20,
// however long the fade takes.
WarpResult RunDoor(const EventContext& c, const Door& door) {
    PlayState& play = c.play;
    c.menu.messagePhase = c.menu.menuPhase = 0;
    if (play.doorCounter < play.eventStepLengthShort) ++play.doorCounter;
    FieldObjectPhase& b = PhaseInForce(c.scene, door.object);
    if (play.doorCounter > 0) b.frameMode = kOpenDoorPose;
    if (play.doorCounter >= play.eventStepLengthShort / 2 - 1) b.frameMode = 0;
    if (play.doorCounter < play.eventStepLengthShort - 1) return WarpResult::None;
    const WarpResult r = Warp(c, door.destination, door.x, door.y, kNoFacing, 0);
    if (r == WarpResult::Loaded) play.doorCounter = 0;
    return r;
}

// The warps of the current map; a load ends the frame's events.
WarpResult RunWarps(const EventContext& c) {
    const int map = c.play.mapId;
    for (const Exit& e : Exits()) {
        // The object range is inclusive, so one row can serve several objects; the first matching
        // row ends the search even while its fade is still running.
        if (e.map != map || eventTargetObject < e.first || eventTargetObject > e.last) continue;
        return Warp(c, e.destination, e.x, e.y, e.facing, e.previousMap);
    }
    for (const Door& d : Doors()) {
        if (d.map == map && d.object == eventTargetObject) return RunDoor(c, d);
    }
    return WarpResult::None;
}

// The condition counts only at the start: once latched, the talk runs on to a closed window even
// if its flag changes meanwhile.
void RunTalk(const EventContext& c, const Talk& talk, EventLatch& latch) {
    if (!latch.started) {
        const bool enabled = PhaseInForce(c.scene, talk.object).eventEnabled == 1;
        if (!KeyStart(c, talk.object, enabled && Holds(c.play, talk.condition))) return;
        latch.started = true;
    }
    OpenOnce(c, latch);
    ShowEventMessage(talk.message, talk.pages, 0, 0);
    if (c.menu.messagePhase == 0 && latch.opened) latch = {};
}

void RunChest(const EventContext& c, const Chest& chest, EventLatch& latch) {
    FieldObjectPhase& b = PhaseInForce(c.scene, chest.object);
    if (!latch.started) {
        const bool closed = c.play.eventFlags[chest.flag] == 0 && b.eventEnabled == 1;
        if (!KeyStart(c, chest.object, closed)) return;
        latch.started = true;
    }
    OpenOnce(c, latch);
    ShowEventMessage(chest.message, 1, 0, 0);
    if (c.menu.messagePhase != static_cast<int>(WindowPhase::Finished)) return;
    // From here on everything happens once: the latch is cleared in the same frame as the flag is
    // set, and a set flag makes `closed` false at the next try. An item of 0 means that the chest
    // pays gold instead.
    latch = {};
    c.audio.PlayEffect(SoundEffectId::TookHold);
    b.frameMode = kOpenChestPose;
    c.play.eventFlags[chest.flag] = 1;
    if (chest.item != 0) {
        AddItem(c.scene, chest.item);
    } else {
        c.play.gold += chest.gold;
    }
}

// latch.stage stays 0 through greeting and shopping and is 1 for the farewell, while shopOpen
// marks the shopping itself. A part that ends falls through to the next, so the goods are filled
// in on the frame the greeting finishes.
void RunShop(const EventContext& c, const Shop& shop, EventLatch& latch) {
    PlayState& play = c.play;
    MenuState& menu = c.menu;
    const int finished = static_cast<int>(WindowPhase::Finished);
    if (!latch.started) {
        const bool enabled = PhaseInForce(c.scene, shop.object).eventEnabled == 1;
        if (!KeyStart(c, shop.object, enabled && Holds(play, shop.condition))) return;
        latch.started = true;
    }
    // shopOpen is 0 both before and after the shopping; without this test the greeting would come
    // up again in place of the farewell.
    const bool farewell = latch.stage == 1;
    if (play.shopOpen == 0 && !farewell) {
        OpenOnce(c, latch);
        ShowEventMessage(shop.greeting, 1, 0, 0);
        if (menu.messagePhase == finished) play.shopOpen = 1;
    }
    if (play.shopOpen == 1) {
        play.shopGoodsCount = shop.goodsCount;
        for (int k = 0; k < kShopGoodsCapacity; ++k) {
            // Slots past goodsCount are zeroed so that no goods of another shop stay behind: with
            // 3 goods, slots 3 and up become 0.
            play.shopGoods[k] = k < shop.goodsCount ? shop.goods[k] : 0;
        }
    }
    if (menu.shopPhase == finished) {
        play.shopOpen = 0;
        latch.stage = 1;
        menu.messagePhase = 1;
    }
    if (play.shopOpen == 0 && latch.stage == 1) {
        ShowEventMessage(kFarewellMessage, 1, 0, 0);
        const bool closed = menu.messagePhase == 0;
        if (closed || (menu.messagePhase == finished && !shop.endsOnClosedOnly)) latch = {};
    }
}

void RunCard(const EventContext& c, EventLatch& latch) {
    if (!latch.started) {
        const bool ready = PhaseInForce(c.scene, kCardObject).eventEnabled == 1 &&
                           c.play.eventFlags[kBossFlag] == 1;
        if (!KeyStart(c, kCardObject, ready)) return;
        latch.started = true;
    }
    OpenOnce(c, latch);
    ShowEventMessage(kCardMessage, 1, 0, 1);
    // Ends at the Closing phase instead of waiting for phase 0 as RunTalk does.
    if (c.menu.messagePhase == static_cast<int>(WindowPhase::Closing) && latch.opened) {
        latch = {};
        c.play.fadeOutRequest = 1;
        c.play.fadeInRequest = 0;
        c.play.sceneRequest = SceneRequest::Card;
    }
}

// The entries of a table that have latches of their own.
template <typename Entry>
std::span<const Entry> WithLatches(std::span<const Entry> table) {
    return table.first(std::min<size_t>(table.size(), kLatchesPerKind));
}

// The events of the map's objects that are not warps.
void RunObjectEvents(const EventContext& c) {
    const int map = c.play.mapId;
    const int target = eventTargetObject;
    // Entries past the latch capacity would have no latches; the tables stay below it.
    int k = 0;
    for (const Chest& e : WithLatches(Chests())) {
        if (e.map == map && e.object == target) RunChest(c, e, g_chestLatches[k]);
        // Counted for rows that do not match too, or k would no longer name the row's own latch.
        ++k;
    }
    k = 0;
    for (const Talk& e : WithLatches(Talks())) {
        if (e.map == map && e.object == target) RunTalk(c, e, g_talkLatches[k]);
        ++k;
    }
    k = 0;
    for (const Shop& e : WithLatches(Shops())) {
        if (e.map == map && e.object == target) RunShop(c, e, g_shopLatches[k]);
        ++k;
    }
    if (map == kInnMap && target == kInnObject) c.event.Inn();
    if (map == kQuestionMap && target == kQuestionObject) RunJoinQuestion(c, g_joinLatch);
    if (map == kBossMap && target == kBossObject) RunBossQuestion(c, g_bossLatch);
    if (map == kCardMap && target == kCardObject) RunCard(c, g_cardLatch);
}

}  // namespace

// The menu object is gone after the call, so callers repeat this every frame and read the window's
// progress from menu.messagePhase afterwards.
void ShowEventMessage(int messageNumber, int pageCount, int hasChoice, int autoClose) {
    CMenuVuDX().StepMessageWindow(messageNumber, pageCount, hasChoice, autoClose);
}

CEvent001::CEvent001()
    : audio_(g_game->audio),
      system_(g_game->system),
      mapScene_(g_game->mapScene),
      battleScene_(g_game->battleScene) {}

CEvent001::~CEvent001() = default;

void CEvent001::ClearLatches() {
    for (EventLatch* kind : {g_talkLatches, g_chestLatches, g_shopLatches}) {
        for (int k = 0; k < kLatchesPerKind; ++k) kind[k] = {};
    }
    g_innLatch = g_joinLatch = g_bossLatch = g_cardLatch = {};
}

int CEvent001::Update() {
    const EventContext c = Context(*this, *system_, *mapScene_, *audio_);
    eventTargetObject = c.text.touchedObject;
    ApplyAppearanceRules(*mapScene_);
    // Without a map (a warp's load failed, the game is closing) nothing is tried again.
    if (c.play.mapCells == nullptr) return 1;
    if (eventTargetObject < 0 || eventTargetObject >= kFieldObjectCount) return 1;
    switch (RunWarps(c)) {
        case WarpResult::Failed:
            return 0;
        case WarpResult::Loaded:
            // The new map's objects share numbers with the old one's: its events wait
            // for the next frame's touch.
            return 1;
        case WarpResult::None:
            break;
    }
    RunObjectEvents(c);
    return 1;
}

int CEvent001::LeaveMap() {
    PlayState& play = mapScene_->playState;
    play.mapReloadPending = 1;
    play.mapSettingsPending = 1;
    CLoadFile(system_, mapScene_).FreeMapCells();
    return 1;
}

void CEvent001::RequestScriptedBattle() { mapScene_->playState.scriptedBattleRequest = 1; }

// Builds its own context but uses the one g_innLatch, so every caller continues the same stay.
void CEvent001::Inn() { RunInn(Context(*this, *system_, *mapScene_, *audio_), g_innLatch); }
