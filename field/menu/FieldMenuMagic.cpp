// CMenuVuDX, the magic screen's cast in the field menu's frame: choosing one member or the whole
// party, the effect, the cost and the sound.
#include "engine/Random.h"
#include "engine/System.h"
#include "engine/audio/CXa2.h"
#include "field/menu/CMenuVuDX.h"
#include "field/menu/FieldEffects.h"
#include "field/menu/FieldMenuLists.h"
#include "field/menu/FieldMenuParts.h"

using fieldmenu::IsCommand;
using fieldmenu::Phase;
using fieldmenu::Within;

namespace {

constexpr int32_t kHealHp = 1;
constexpr int32_t kRestoreMp = 3;

// Magic that always works on the whole party, whatever its kind.
bool AlwaysOnParty(int32_t id) {
    return id == 4 || id == 5 || id == 6 || id == 77 || id == 78 || id == 109;
}

// A press of Left or Right toggles between one member and the party; the latch holds each
// key's press until it is let go.
bool ToggledByLeftOrRight(InputState& input) {
    bool toggled = false;
    for (const int32_t bit : {DirectionBit::Left, DirectionBit::Right}) {
        if ((input.directionBits & bit) == 0) {
            input.directionLatch &= ~bit;
        } else if ((input.directionLatch & bit) == 0) {
            input.directionLatch |= bit;
            toggled = true;
        }
    }
    return toggled;
}

void Aim(const MagicRecord& magic, MenuState& menu, InputState& input) {
    if (magic.kind == kHealHp && ToggledByLeftOrRight(input)) {
        menu.targetAll = menu.targetAll == 0 ? 1 : 0;
    }
    if (Within(magic.kind, 3, 12)) menu.targetAll = 0;
    if (AlwaysOnParty(magic.id)) menu.targetAll = 1;
}

}  // namespace

void CMenuVuDX::CastMagicOnConfirm(GameRandom& random) {
    MenuState& menu = mapScene_->menuState;
    if (!IsCommand(menu, FieldMenuCommand::Magic) || menu.listPhase != Phase(WindowPhase::Active) ||
        !WindowPresent(menu.targetPhase)) {
        return;
    }
    const MagicRecord* magic = fieldmenu::MagicUnderCursor(*mapScene_);
    const int casterId = fieldmenu::CasterId(*mapScene_);
    if (magic == nullptr || casterId < 0 || !fieldmenu::MagicTakesTarget(magic->kind)) return;
    CharacterRecord& caster = mapScene_->characters[casterId];
    InputState& input = system_->input;
    const PlayState& play = mapScene_->playState;
    const bool canPay = fieldmenu::CanPay(caster, *magic);
    if (canPay) Aim(*magic, menu, input);
    DrawTargetMarkers(menu.targetAll != 0);
    if (!canPay || !fieldmenu::ConfirmPress(input) ||
        menu.targetPhase != Phase(WindowPhase::Active)) {
        return;
    }
    fieldmenu::ConsumeConfirm(input);
    bool took = false;
    if (menu.targetAll != 0) {
        took = CastOnParty(*magic, caster.intellect, PresentParty(*mapScene_), random);
    } else if (fieldmenu::SlotPresent(play, menu.targetCursor)) {
        CharacterRecord& target = mapScene_->characters[play.partyMembers[menu.targetCursor]];
        took = CastOnMember(*magic, caster.intellect, target, random);
    }
    if (!took) return;
    caster.mp -= magic->mpCost;
    caster.en -= magic->enCost;
    audio_->StopEffect(SoundEffectId::Cure);
    audio_->StopEffect(SoundEffectId::Restore);
    const bool restores = magic->kind == kHealHp || magic->kind == kRestoreMp;
    audio_->PlayEffect(restores ? SoundEffectId::Restore : SoundEffectId::Cure);
}
