// MenuState: phases, open counters, cursors and key-repeat counters of every window.
#pragma once
#include <cstdint>

// The life cycle of a window, stored in the phase fields.
enum class WindowPhase : int32_t {
    Blocked = -1,
    Closed = 0,
    Opening = 1,
    Opened = 2,
    Active = 4,
    Closing = 8,
    Finished = 16,
};

// 44 ints.
struct MenuState {
    int32_t messagePhase;
    int32_t menuPhase;
    int32_t subPhase;
    int32_t listPhase;
    int32_t targetPhase;
    int32_t confirmPhase;
    int32_t confirm2Phase;
    int32_t menuOpen;  // open counters 0..8
    int32_t subOpen;
    int32_t listOpen;
    int32_t targetOpen;
    int32_t confirmOpen;
    int32_t confirm2Open;
    int32_t commandCursor;
    int32_t memberCursor;
    int32_t rowCursor;
    int32_t targetCursor;
    int32_t confirmReserved;
    int32_t confirm2Reserved;
    int32_t tabCursor;
    int32_t quantityMode;
    int32_t columnCursor;
    int32_t targetAll;
    int32_t confirmChoice;
    int32_t confirm2Choice;
    int32_t repeatCounters[14];
    int32_t shopPhase;
    int32_t shopQuantityPhase;
    int32_t shopConfirmPhase;
    int32_t shopListPhase;
    int32_t battleLayoutFlag;
};
static_assert(sizeof(MenuState) == 44 * 4);
