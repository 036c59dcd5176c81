// Pieces the settings screen's input, its per-frame application and its drawing share.
#pragma once
#include <cstdint>

#include "state/MenuState.h"

class Menu;

namespace fieldmenu {

// The rows of the settings screen (MenuState.rowCursor), each editing the snapshot entry of
// the same number.
enum class SettingsRow : int32_t {
    ScreenMode = 0,
    VSync = 1,
    Timing = 2,
    FrameSkip = 3,
    MusicVolume = 4,
    EffectVolume = 5,
    PadConfirm = 6,
    PadCancel = 7,
    PadMenu = 8,
    PadPage = 9,
    WindowDesign = 10,
};
inline constexpr int kSettingsRows = 11;
inline constexpr int kPadRowCount = 4;

inline bool IsPadRow(int32_t row) {
    return row >= static_cast<int32_t>(SettingsRow::PadConfirm) &&
           row <= static_cast<int32_t>(SettingsRow::PadPage);
}

// The live values as the value bars show them, refreshed every frame.
struct SettingsShown {
    int32_t fullScreen;
    int32_t vsync;
    int32_t timing;
    int32_t frameSkip;
    int32_t pad[kPadRowCount];
};

// The window and the bar of the chosen row.
void DrawSettingsWindow(Menu& view, const MenuState& menu);
// The bars on the values in force.
void DrawSettingsValueBars(Menu& view, const MenuState& menu, const SettingsShown& shown,
                           int32_t windowDesign);

}  // namespace fieldmenu
