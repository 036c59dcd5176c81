// CMenuVuDX, the settings screen's input and effect: Up and Down choose a row, Left and Right
// change its value in the settings snapshot, and every frame the snapshot is carried over into the
// live settings, the volumes and the pad button map.
#include <algorithm>

#include "engine/System.h"
#include "engine/audio/CXa2.h"
#include "engine/input/CXi.h"
#include "field/menu/CMenuVuDX.h"
#include "field/menu/FieldMenuParts.h"
#include "field/menu/FieldMenuSettingsParts.h"
#include "field/menu/FieldMenuSteps.h"

using fieldmenu::IsCommand;
using fieldmenu::SettingsRow;

namespace {

constexpr int32_t kMaxVolume = 10000;

// The live values as the value bars show them.
fieldmenu::SettingsShown g_settingsShown{};

bool RowIs(int32_t row, SettingsRow r) { return row == static_cast<int32_t>(r); }

bool IsVolumeRow(int32_t row) {
    return RowIs(row, SettingsRow::MusicVolume) || RowIs(row, SettingsRow::EffectVolume);
}

// The count of values each row steps through.
int32_t ValueModulus(int32_t row) {
    if (RowIs(row, SettingsRow::Timing)) return 4;
    if (IsVolumeRow(row)) return 21;
    if (row >= static_cast<int32_t>(SettingsRow::PadConfirm)) return 10;
    return 2;
}

// One step of a row's value: volumes stop at 0 and 20, every other value wraps.
void StepValue(int32_t row, int32_t& value, int32_t& column, int step) {
    const int32_t m = ValueModulus(row);
    if (step > 0) {
        column = (column + 1) % m;
        value = IsVolumeRow(row) ? std::min(value + 1, m - 1) : (value + 1) % m;
    } else {
        value = IsVolumeRow(row) ? std::max(value - 1, 0) : value - 1 == -1 ? m - 1 : value - 1;
        column = column - 1 == -1 ? m - 1 : column - 1;
    }
}

bool ZeroOrOne(int32_t v) { return v == 0 || v == 1; }

}  // namespace

bool CMenuVuDX::SettingsListHeldOpen() const {
    const MenuState& menu = mapScene_->menuState;
    return IsCommand(menu, FieldMenuCommand::Settings) && fieldmenu::IsPadRow(menu.rowCursor);
}

void CMenuVuDX::MoveSettingsCursors() {
    MenuState& menu = mapScene_->menuState;
    const fieldmenu::CursorKeys keys = fieldmenu::ReadCursorKeys(system_->input);
    int32_t* counters = menu.repeatCounters;
    const int row = StepKeyRepeat(counters[fieldmenu::kRowRepeat], KeyRepeatFlag(KeyRepeatGroup::B),
                                  keys.up, keys.down, keys.confirm);
    menu.rowCursor = WrapCursor(menu.rowCursor, row, fieldmenu::kSettingsRows);
    const int value =
        StepKeyRepeat(counters[fieldmenu::kColumnRepeat], KeyRepeatFlag(KeyRepeatGroup::A),
                      keys.left, keys.right, keys.confirm);
    if (value != 0 && menu.rowCursor >= 0 && menu.rowCursor < fieldmenu::kSettingsRows) {
        StepValue(menu.rowCursor, system_->screen.menuSnapshot[menu.rowCursor], menu.columnCursor,
                  value);
    }
}

void CMenuVuDX::UpdateSettingsScreen() {
    const MenuState& menu = mapScene_->menuState;
    ScreenSettings& screen = system_->screen;
    RuntimeState& rt = system_->runtime;
    InputState& input = system_->input;
    // The snapshot entry a row edits.
    const auto s = [&screen](SettingsRow r) { return screen.menuSnapshot[static_cast<int>(r)]; };
    const int32_t row = menu.rowCursor;
    const fieldmenu::CursorKeys keys = fieldmenu::ReadCursorKeys(input);
    const bool leftRight = keys.left || keys.right;
    fieldmenu::SettingsShown& shown = g_settingsShown;

    shown.fullScreen = screen.fullScreen != 0;
    shown.vsync = screen.vsync != 0;
    if (screen.timingMode >= 0 && screen.timingMode <= 3) shown.timing = screen.timingMode;
    shown.frameSkip = rt.frameSkip != 0;
    for (int e = 0; e < fieldmenu::kPadRowCount; ++e) shown.pad[e] = input.padButtonMap[e];

    fieldmenu::DrawSettingsWindow(*this, menu);

    // The screen mode is kept as Alt+Enter keeps it: it takes effect when the display is
    // next created, and "Game.ini" stores it.
    const int32_t screenMode = s(SettingsRow::ScreenMode);
    if (RowIs(row, SettingsRow::ScreenMode) && leftRight && ZeroOrOne(screenMode)) {
        screen.fullScreen = screenMode;
    }
    const int32_t vsync = s(SettingsRow::VSync);
    if ((RowIs(row, SettingsRow::VSync) || vsync != screen.vsync) && ZeroOrOne(vsync)) {
        screen.vsync = vsync;
    }
    const int32_t timing = s(SettingsRow::Timing);
    if ((timing >= 1 && timing <= 3 && timing != screen.timingMode) ||
        (timing == 0 && RowIs(row, SettingsRow::Timing) && screen.timingMode != 0)) {
        screen.timingMode = timing;
        if (timing == static_cast<int32_t>(TimingMode::NoWait)) screen.vsync = 1;
    }
    const int32_t frameSkip = s(SettingsRow::FrameSkip);
    if ((RowIs(row, SettingsRow::FrameSkip) || frameSkip != rt.frameSkip) && ZeroOrOne(frameSkip)) {
        rt.frameSkip = frameSkip;
    }
    if (RowIs(row, SettingsRow::MusicVolume)) {
        if (leftRight && rt.musicVolume <= kMaxVolume) {
            rt.musicVolume = s(SettingsRow::MusicVolume) * kVolumePerStep;
        }
        audio_->SetMusicVolume();
    }
    if (RowIs(row, SettingsRow::EffectVolume)) {
        // The menu sound keeps playing as a sample of the effect volume.
        audio_->RestartEffect0();
        if (leftRight && rt.effectVolume <= kMaxVolume) {
            rt.effectVolume = s(SettingsRow::EffectVolume) * kVolumePerStep;
        }
        audio_->SetEffectVolume();
    }
    if (fieldmenu::IsPadRow(row)) {
        const int e = row - static_cast<int32_t>(SettingsRow::PadConfirm);
        int32_t* entry = &screen.menuSnapshot[row];
        if (leftRight) input.padButtonMap[e] = static_cast<uint8_t>(*entry);
        if (input.inputMode == static_cast<int32_t>(InputMode::KeyboardAndPad)) {
            // A pad button pressed on the row becomes its logical button (the last of A, B,
            // X, Y held wins).
            input_->ProbePads();
            const uint16_t buttons = input_->pads[0].state.buttons;
            for (uint8_t b = 0; b < fieldmenu::kPadRowCount; ++b) {
                if ((buttons & PadMaskOf(b)) == 0) continue;
                input.padButtonMap[e] = b;
                *entry = b;
                shown.pad[e] = b;
            }
        }
    }
    if (RowIs(row, SettingsRow::WindowDesign) && leftRight) {
        mapScene_->playState.windowDesign = s(SettingsRow::WindowDesign);
    }

    fieldmenu::DrawSettingsValueBars(*this, menu, shown, mapScene_->playState.windowDesign);
}
