#include "field/FieldMenuListSteps.h"

#include "engine/audio/CXa2.h"
#include "engine/input/CXi.h"
#include "field/FieldMenuParts.h"
#include "field/Menu.h"

namespace fieldmenu {

MenuKeys ReadMenuKeys(const InputState& input) {
    const auto direction = [&](int32_t bit) { return (input.directionBits & bit) != 0; };
    const auto button = [&](int32_t bit) { return (input.buttonBits & bit) != 0; };
    return {direction(DirectionBit::Up),   direction(DirectionBit::Down),
            direction(DirectionBit::Left), direction(DirectionBit::Right),
            button(ButtonBit::Z),          button(ButtonBit::X),
            button(ButtonBit::S)};
}

bool StepConfirmCancelWindow(int32_t& phase, int32_t& openCounter, const MenuKeys& keys,
                             bool closeNow, CXa2& audio) {
    if ((phase == Phase(WindowPhase::Closed) && keys.confirm) ||
        phase == Phase(WindowPhase::Opening)) {
        if (phase == Phase(WindowPhase::Closed)) audio.PlayEffect(SoundEffectId::Cursor);
        StepWindowOpening(phase, openCounter);
    } else if (phase == Phase(WindowPhase::Opened)) {
        if (!keys.confirm) phase = Phase(WindowPhase::Active);
    } else if ((phase == Phase(WindowPhase::Active) && closeNow) ||
               phase == Phase(WindowPhase::Closing)) {
        if (phase == Phase(WindowPhase::Active)) audio.PlayEffect(SoundEffectId::Cursor);
        StepWindowClosing(phase, openCounter);
    } else if (phase == Phase(WindowPhase::Finished) && !keys.confirm && !keys.cancel) {
        phase = Phase(WindowPhase::Closed);
        return true;
    }
    return false;
}

}  // namespace fieldmenu
