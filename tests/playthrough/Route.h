// A player for the scripted play-through: walks to a tile or an object by the shortest way
// the map's collision allows, talks, answers questions, reads messages and fights battles,
// all with keys pressed through the frame driver.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "playthrough/RouteTactics.h"
#include "state/MapSceneEntity.h"
#include "support/FrameDriver.h"

class Route {
public:
    explicit Route(FrameDriver& driver) : driver_(driver) {}

    MapSceneEntity& scene() { return *driver_.game().mapScene; }
    PlayState& play() { return scene().playState; }
    MenuState& menu() { return scene().menuState; }
    int TileX() { return scene().fieldObjects[0].worldX / 48; }
    int TileY() { return scene().fieldObjects[0].worldY / 48; }

    // From the title's first frame: new game, on the field with the fade-in done.
    bool StartNewGame();
    // Walks until object i is touched (stepped on, pushed or faced); a warp it starts is
    // followed to the next map with its fade-in done. Battles met on the way are fought.
    bool Reach(int object);
    // The same for the first of several objects touched.
    bool Reach(const std::vector<int>& objects);
    // Through the exit or door of this map that leads to `map`.
    bool LeaveTo(int map);
    // Faces object i and presses confirm; its message (or question) opens.
    bool TalkTo(int object);
    // Confirm on each complete page until the message window has closed; false on a
    // question's rows (they wait for Answer).
    bool ReadMessage();
    // The question's rows: row 0 the upper, 1 the lower (yes).
    bool Answer(int row);
    // Each member's command chosen by the route's tactics and entered with the command
    // window's keys, turn after turn, until the battle has ended and the field is back.
    bool FightBattle();
    // Frames until `done`, fighting any battle that starts meanwhile.
    bool RunUntil(const std::function<bool()>& done, int limit);

    // Confirm at a chest and its message read.
    bool OpenChest(int object);
    // One of each item bought at the counter (tab Buy, quantity one), then the farewell.
    bool Buy(int counter, const std::vector<int>& items);
    // The item worn by the member at party slot `slot`, through the equipment screen.
    bool Wear(int slot, int item);
    // The fallen revived with magic, then herbs used through the items screen (the weakest
    // first), then healing magic through the magic screen, until every member's HP is full
    // or nothing heals any more.
    bool HealInField();
    // Every member's equipment screen opened and closed: it works out attack and defence
    // afresh from the levels gained since the last change of equipment.
    bool LookAtEquipment();

    // What went wrong, for the test's message.
    const std::string& failure() const { return failure_; }
    int battles() const { return battles_; }
    // A battle was met whose foes the party does not wear down.
    bool stalemate() const { return stalemate_; }
    int longestBattle() const { return longestBattle_; }
    int longestTurns() const { return longestTurns_; }

private:
    // One tile step in a direction (0 up, 1 down, 2 left, 3 right); false when blocked.
    bool Step(int direction);
    void Tap(int key, int frames);
    void Tap(int key);
    // Frames until the phase field holds the value (and two more).
    bool WaitPhase(const int32_t& phase, int value);
    void WaitForField();
    bool Fail(const std::string& why);
    BattleSceneEntity& battle();
    // Frames until the command window's state is `done`; false (with the cause) when not soon.
    bool WaitBattle(const std::function<bool()>& done);
    // The open battle list's cursor moved onto `entry`, its top `top`.
    bool PointAt(int entry, int32_t& top);
    // The command window's keys for one member's choice, from the command row on.
    bool EnterChoice(const route::Choice& choice);
    // The field menu opened and its command chosen; closed again with Cancel.
    bool OpenFieldMenu(int command);
    bool CloseFieldMenu();
    // The command chosen and, in its member window, the member at party slot `slot`.
    bool OpenMemberScreen(int command, int slot);
    // The target window's cursor moved onto `slot`, then Confirm; `healed` when its HP rose.
    bool ConfirmOnMember(int slot, bool& healed);
    // The inventory entry holding `item`, or -1.
    int EntryOf(int item);
    int WeakestHerb();
    // The caster and entry of the single-member spell that fills `wound` at the least MP, else
    // heals most (a revival with `revive`); false when no one can cast one.
    bool HealingSpell(int64_t wound, int& caster, int& entry, bool revive);
    // A field menu list's cursor moved onto `entry`; `under` tells the entry under it.
    bool PointInList(int entry, const std::function<int()>& under);
    // The item at `entry` used on the member at party slot `slot`, or the magic at `entry`
    // of the caster at slot `caster` cast on it, through the field menu.
    bool UseItemOn(int entry, int slot);
    bool CastOn(int caster, int entry, int slot);
    // The next direction of a shortest way from the player's tile to a tile that touches
    // object i (and the direction to press there); -1 when none.
    int NextDirection(const std::vector<int>& objects, int& pressAtGoal, bool& atGoal);

    FrameDriver& driver_;
    std::string failure_;
    int battles_ = 0;
    bool stalemate_ = false;
    int longestBattle_ = 0;
    int longestTurns_ = 0;
    route::Tactics tactics_;
};
