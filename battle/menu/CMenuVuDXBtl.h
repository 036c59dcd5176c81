// CMenuVuDXBtl: the battle command window. Its input side walks the party slots, takes a
// command and a target for each member who can act and starts the turn; its drawing side
// shows the enemy and party windows, the command window and the magic and item lists.
#pragma once
#include <cstdint>

#include "field/windows/Menu.h"

class CDx_Gr;
class CXa2;
class System;
class MapSceneEntity;
class BattleSceneEntity;
struct MenuState;
struct PlayState;
struct InputState;
struct PartyBattler;

// MenuState.menuPhase in battle; 0, 1, 2, 8 and 16 keep their window meaning.
enum class BattleMenuPhase : int32_t {
    Closed = 0,
    Opening = 1,
    Opened = 2,
    TargetActive = 4,
    CommandActive = 5,
    TargetOpening = 6,
    StepBack = 7,
    Closing = 8,
    ListOpening = 9,
    ListActive = 10,
    ListLeaving = 11,
    ListChosen = 15,
    Finished = 16,
};

namespace window {
// A battle menu phase as MenuState.menuPhase holds it, beside the window phases.
inline constexpr int32_t Phase(BattleMenuPhase phase) { return static_cast<int32_t>(phase); }
}  // namespace window

// MenuState.tabCursor while a target is chosen.
enum class TargetMode : int32_t {
    AllEnemies = 0,
    OneEnemy = 1,
    OneAlly = 2,
    AllAllies = 3,
    Everyone = 4,
};

// The lists of valid single targets, each with a cursor of its own.
enum class TargetList : int32_t {
    AnyEnemy = 0,
    DeadEnemy = 1,
    Enemy = 2,
    AnyMember = 3,
    KnockedOutMember = 4,
    Member = 5,
};

// The lists' capacities and the S page jump.
inline constexpr int32_t kBattleItemListCapacity = 303;
inline constexpr int32_t kBattleMagicListCapacity = 120;
inline constexpr int32_t kBattleListPage = 18;

// Every target list's cursor back to slot 0 (they live for the whole run).
void ResetBattleTargetCursors();

class CMenuVuDXBtl : public Menu {
public:
    // Copies the renderer, audio, System, game-state and battle-record pointers from g_game.
    CMenuVuDXBtl();
    ~CMenuVuDXBtl() override = default;

    // One frame of the party's command input. Returns 1.
    int HandleCommandInput();
    // The battle menu: base windows, names, command window, list and the list bookkeeping.
    // Returns 1.
    int DrawBattleMenu();
    // The results dialogue's page prompt, blinking and bobbing.
    void DrawBlinkingPrompt();

private:
    // Command window (opening, skipping, the row, closing, next member, step back).
    void StepCommandWindow();
    void OpenAndSkip();
    void ChooseRow();
    void CloseChoice();
    void NextMember();
    void StepBack();
    void StartTurn();
    // The list window's phases and taking an entry.
    void StepListWindow();
    void TakeListEntry();
    void StepListCursor();
    void StepCommandRow();
    // Target choice: mode, single target, marks, confirm and cancel.
    void StepTargets();
    void StepTargetMode();
    void StepSingleTarget();
    void SetTargetMarks();

    // The chosen action's kind tests.
    int32_t ChosenKind(bool& magic) const;
    bool ChosenIsRevive() const;
    bool ChosenIsFullRevive() const;
    bool SomeoneDown(bool& membersDown, bool& enemiesDown) const;
    TargetList ListInUse(TargetMode mode) const;
    bool CannotChoose(int slot) const;
    PartyBattler& Member();
    int32_t& MagicListTop();

    // Drawing.
    void DrawEnemyNames();
    void DrawPartyNames();
    void DrawCommandWindow();
    void DrawListWindow();
    void DrawItemEntries(int top);
    void DrawMagicEntries(int top);

    int Height() const;
    bool Held(int32_t button) const;
    bool DirectionHeld(int32_t direction) const;
    MenuState& Menus() const;
    PlayState& Play() const;

    CDx_Gr* graphics_;
    CXa2* audio_;
    System* system_;
    MapSceneEntity* mapScene_;
    BattleSceneEntity* battleScene_;
};
