// The route's keys: starting a game, walking step by step, talking, reading, answering and
// fighting.
#include "playthrough/Route.h"

#include <algorithm>
#include <functional>

#include "battle/BattleSceneEntity.h"
#include "field/FieldFrameSteps.h"
#include "field/events/EventTables.h"
#include "playthrough/RouteParts.h"

namespace {

constexpr int kVkZ = 'Z', kVkX = 'X';
// Compared with both the menu's subPhase and its messagePhase: at this value a window takes keys.
constexpr int kActive = 4;

}  // namespace

using namespace route;

// Returns false in every case, so callers can write "return Fail(...)" or "condition ||
// Fail(...)". The map and tile are read at the moment of the call, so call it before moving on.
bool Route::Fail(const std::string& why) {
    if (!failure_.empty()) return false;  // the first cause; later steps fail because of it
    failure_ = why + " (map " + std::to_string(play().mapId) + " at " + std::to_string(TileX()) +
               "," + std::to_string(TileY()) + ")";
    return false;
}

void Route::Tap(int key, int frames) {
    driver_.Press(key, frames);
    driver_.RunFrames(frames);
    // One more frame after the press has run its course, which keeps two taps of the same key in a
    // row apart.
    driver_.RunFrames(1);
}

bool Route::StartNewGame() {
    if (!driver_.Start()) return Fail("the program did not start");
    if (!driver_.RunUntil([&] { return play().textureLoadPending == 0 && menu().subPhase == kActive; },
                          600)) {
        return Fail("the title's window never took keys");
    }
    driver_.Press(kVkZ, 3);
    if (!driver_.RunUntil([&] { return play().currentScene == SceneId::Field; }, 600)) {
        return Fail("the new game never reached the field");
    }
    WaitForField();
    return play().mapId == 901 || Fail("a new game begins in the village");
}

// Until the field takes steps again: no fade, no battle, no window, the player at rest.
void Route::WaitForField() {
    // The result is dropped: running out of frames just returns, and a battle lost on the way has
    // already left its cause in failure_. FightBattle ends with this wait too, so the two call
    // each other through RunUntil.
    RunUntil(
        [&] {
            return play().currentScene == SceneId::Field && play().fadeLevel == 0 &&
                   play().fadeInRequest == 0 && play().playerControlEnabled == 1 &&
                   field::AtRest(scene().fieldObjects[0]) && play().encounterBattlePending == 0 &&
                   play().doorCounter == 0;
        },
        2000);
}

// The condition is tested before each frame, so one that already holds costs no frame, and once
// more after the last. A whole battle uses up a single pass of the limit, however many frames it
// takes.
bool Route::RunUntil(const std::function<bool()>& done, int limit) {
    for (int f = 0; f < limit; ++f) {
        if (done()) return true;
        if (play().currentScene == SceneId::Battle) {
            if (!FightBattle()) return false;
            continue;
        }
        driver_.RunFrames(1);
    }
    return done();
}

bool Route::Step(int direction) {
    const int x = TileX(), y = TileY();
    driver_.Press(kDirs[direction].key, 1);
    driver_.Press(kVkX, 1);  // running
    driver_.RunFrames(1);
    RunUntil([&] { return field::AtRest(scene().fieldObjects[0]); }, 60);
    // A bump leaves the tile as it was and gives false; Reach ignores this result, TalkTo uses it.
    return TileX() != x || TileY() != y;
}

bool Route::Reach(int object) { return Reach(std::vector<int>{object}); }

bool Route::Reach(const std::vector<int>& objects) {
    const int map = play().mapId;
    // Names the goal in the failure message only; the list must not be empty.
    const int object = objects.front();
    const auto touched = [&] {
        return IsOneOf(scene().dataTables.messageTextState.touchedObject, objects);
    };
    for (int k = 0; k < 800; ++k) {
        WaitForField();
        // Leaving the map or the field counts as arrival, as stepping on an exit does both before
        // any touch can be read.
        if (play().mapId != map || play().currentScene != SceneId::Field) return true;
        if (touched() && play().playerTouched == 1) return true;
        int press = -1;
        bool atGoal = false;
        const int d = NextDirection(objects, press, atGoal);
        if (atGoal) {
            // No direction to press: the player's own tile is the goal already.
            if (press < 0) return true;
            Step(press);  // the push or the bump
            driver_.RunFrames(2);
            // A door or fade under way is enough, though mapId has not changed yet; LeaveTo waits
            // for the new map itself. Otherwise the way is worked out afresh.
            if (touched() || play().mapId != map ||
                play().doorCounter > 0 || play().fadeOutRequest != 0) {
                return true;
            }
            continue;
        }
        if (d < 0) {
            driver_.RunFrames(8);  // someone in the way: they move on
            continue;
        }
        Step(d);
    }
    return Fail("object " + std::to_string(object) + " was never reached");
}

bool Route::LeaveTo(int map) {
    // The exit's objects or the door that lead there from this map.
    std::vector<int> objects;
    for (const events::Exit& e : events::Exits()) {
        if (e.map != play().mapId || e.destination != map) continue;
        // Both ends belong to the exit: first 3 and last 5 give objects 3, 4 and 5.
        for (int i = e.first; i <= e.last; ++i) objects.push_back(i);
    }
    for (const events::Door& d : events::Doors()) {
        if (d.map == play().mapId && d.destination == map) objects.push_back(d.object);
    }
    if (objects.empty()) return Fail("no way to " + std::to_string(map));
    if (!Reach(objects)) return false;
    if (!RunUntil([&] { return play().mapId == map; }, 600)) {
        return Fail("no arrival at " + std::to_string(map));
    }
    WaitForField();
    return true;
}

bool Route::TalkTo(int object) {
    for (int attempt = 0; attempt < 4; ++attempt) {
        if (!Reach(object)) return false;
        Tap(kVkZ);
        if (menu().messagePhase != 0) return true;
        // An encounter count run out on a map's first frame holds events back until the
        // next battle starts: a few steps away and back bring it.
        for (int d = 0; d < 4 && play().currentScene == SceneId::Field; ++d) {
            // Flipping the lowest bit gives the opposite direction (0 and 1, 2 and 3), so a step
            // left, 2, is undone by 3. A blocked step needs no way back.
            if (Step(d)) Step(d ^ 1);
        }
        WaitForField();
    }
    return Fail("object " + std::to_string(object) + " said nothing");
}

bool Route::ReadMessage() {
    const MessageTextState& t = scene().dataTables.messageTextState;
    for (int f = 0; f < 3000; ++f) {
        const int phase = menu().messagePhase;
        if (phase == 0 || phase == -1) return true;
        // Must come before the taps below, or Confirm would answer the question. This false leaves
        // failure_ empty, unlike the one at the end.
        if (play().choicePending != 0 && menu().subPhase == kActive) return false;
        if (phase == kActive && t.pageComplete == 1 && play().choicePending == 0) {
            Tap(kVkZ);
            continue;
        }
        // Only reached with a choice pending, since the case above takes the rest. Pages before
        // the last are confirmed; on the last one (pagesLeft 1) frames run until the rows take
        // keys.
        if (phase == kActive && t.pageComplete == 1 && t.pagesLeft != 1) {
            Tap(kVkZ);
            continue;
        }
        if (play().currentScene != SceneId::Field) return true;
        driver_.RunFrames(1);
    }
    return Fail("a message never closed");
}

bool Route::Answer(int row) {
    if (!driver_.RunUntil([&] { return menu().subPhase == kActive; }, 600)) {
        return Fail("the question's rows never took keys");
    }
    // The Down key, once, from the upper row to the lower. What the answer brings about is not
    // checked here: the caller waits for it.
    if (row == 1) Tap(0x28);
    Tap(kVkZ);
    return true;
}
