// The results dialogue once a battle is decided: in the party window, page by page, the EXP
// and gold won, the dropped items, one page per member whose level rose with the magic it
// learned, or a single escape or defeat page. The battle menu draws the pages and the
// command input turns them; page 8 means done, and the results pass ends the battle.
#pragma once
#include <cstdint>

class MapSceneEntity;
class BattleSceneEntity;
struct InputState;

inline constexpr int32_t kResultsDone = 8;          // MenuState.targetPhase after the last page
inline constexpr int32_t kResultsPageFrames = 180;  // a page turns by itself after these
inline constexpr int32_t kNoResultsCharacter = 47;

// Draws page MenuState.targetPhase (sub-page MenuState.confirmPhase) at the bottom of a
// screen `viewHeight` high. True when a page was drawn: the caller ends it with the
// blinking prompt.
bool DrawBattleResultsPage(MapSceneEntity& scene, BattleSceneEntity& battle, int viewHeight);

// One frame of paging: a page turns on a confirm press (held confirm turns one page only)
// or after kResultsPageFrames frames.
void PageBattleResults(MapSceneEntity& scene, BattleSceneEntity& battle, const InputState& input);
