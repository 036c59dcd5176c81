// CMenuVuDX, the settings screen's drawing: the window, the row and value bars, the row labels, the
// volume gauges and the value names.
#include <algorithm>

#include "engine/System.h"
#include "field/menu/CMenuVuDX.h"
#include "field/menu/FieldMenuSettingsParts.h"
#include "field/menu/FieldMenuText.h"
#include "state/MapSceneEntity.h"

namespace fieldmenu {

namespace {

constexpr int kValueTextLength = 29;
constexpr int kGaugeCells = 20;
constexpr int kFirstRowWord = 61;     // rows 0..5 and the pad rows' heading
constexpr int kFirstPadRowWord = 70;  // rows 6..9
constexpr int kDesignRowWord = 74;
constexpr int kFullCellWord = 68;
constexpr int kEmptyCellWord = 69;

struct ValueName {
    const char* text;
    int x, y;
};

// Each text is padded to the fixed length passed to DrawAsciiText; the leading spaces place the
// word within its 188-wide cell.
constexpr ValueName kValueNames[] = {
    {"      Window                 ", 398, 76},  {"    FullScreen               ", 586, 76},
    {"       OFF                   ", 398, 128}, {"       ON                    ", 586, 128},
    {"    timeGetTime              ", 398, 180}, {"PerformanceCounter           ", 586, 180},
    {"      Sleep                  ", 774, 180}, {"     No Wait                 ", 962, 180},
    {"       OFF                   ", 398, 232}, {"       ON                    ", 586, 232},
};
// Each digit takes three characters, which matches the value bars' step of 30 per value.
constexpr const char* kDigits = "0  1  2  3  4  5  6  7  8  9 ";
// The four pad rows, then the window design row.
constexpr int kDigitRowsY[] = {388, 440, 492, 544, 596};

// Pad rows sit 24 lower than the regular 52 spacing, which leaves room for their heading at 366.
// Row 5 is at 314, row 6 at 390, and row 10 returns to the regular spacing at 574.
int RowBarY(int32_t row) { return (IsPadRow(row) ? 78 : 54) + 52 * row; }

void DrawGauge(const DataTables& d, int32_t volume, int y) {
    // The clamp keeps the count of full cells within the gauge even when the stored volume is
    // negative or above the top step.
    const int full = std::clamp(volume / kVolumePerStep, 0, kGaugeCells);
    for (int k = 0; k < kGaugeCells; ++k) {
        DrawSystemWord(d, k < full ? kFullCellWord : kEmptyCellWord, 398 + 20 * k, y);
    }
}

}  // namespace

void DrawSettingsWindow(Menu& view, const MenuState& menu) {
    view.OpenStyledWindowFromCorner(304, 0, 879, 720, &menu.listOpen);
    view.OpenCursorBar(356, RowBarY(menu.rowCursor), 188, 20, &menu.listOpen);
}

void DrawSettingsValueBars(Menu& view, const MenuState& menu, const SettingsShown& shown,
                           int32_t windowDesign) {
    const int32_t switches[] = {shown.fullScreen, shown.vsync, shown.timing, shown.frameSkip};
    for (int row = 0; row < 4; ++row) {
        // The value itself picks the cell, so the order in switches must match the rows on screen.
        // Timing 2 gives 394 + 376 = 770 at y 182, behind the name drawn at (774, 180).
        view.OpenCursorBar(394 + 188 * switches[row], 78 + 52 * row, 188, 20, &menu.listOpen);
    }
    for (int e = 0; e < kPadRowCount; ++e) {
        // A pad row mapped to button 3 puts the bar at 576 + 90 = 666, around the digit 3.
        view.OpenCursorBar(576 + 30 * shown.pad[e], 390 + 52 * e, 30, 20, &menu.listOpen);
    }
    // The design number is used as passed in, with no clamp here, so it must be 0 to 9 to land on
    // a digit.
    view.OpenCursorBar(576 + 30 * windowDesign, 598, 30, 20, &menu.listOpen);
}

}  // namespace fieldmenu

void CMenuVuDX::DrawSettingsText() {
    const DataTables& d = mapScene_->dataTables;
    const RuntimeState& rt = system_->runtime;
    // The seventh word, at j = 6, is the pad rows' heading and not a row the cursor can stop on.
    for (int j = 0; j <= 6; ++j)
        fieldmenu::DrawSystemWord(d, fieldmenu::kFirstRowWord + j, 358, 54 + 52 * j);
    for (int j = 0; j < fieldmenu::kPadRowCount; ++j) {
        fieldmenu::DrawSystemWord(d, fieldmenu::kFirstPadRowWord + j, 398, 388 + 52 * j);
    }
    fieldmenu::DrawSystemWord(d, fieldmenu::kDesignRowWord, 358, 574);
    // The gauges show the live volumes, not the settings snapshot, at the heights of rows 4 and 5.
    fieldmenu::DrawGauge(d, rt.musicVolume, 284);
    fieldmenu::DrawGauge(d, rt.effectVolume, 336);
    for (const fieldmenu::ValueName& name : fieldmenu::kValueNames) {
        DrawAsciiText(name.text, fieldmenu::kValueTextLength, name.x, name.y);
    }
    for (const int y : fieldmenu::kDigitRowsY) {
        DrawAsciiText(fieldmenu::kDigits, fieldmenu::kValueTextLength, 586, y);
    }
}
