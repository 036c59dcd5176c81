// CMenuVuDXBtl: the command window's own steps: opening for a member, skipping those who
// cannot choose, the command row, closing a finished choice and stepping back.
#include "battle/menu/CMenuVuDXBtl.h"

#include "battle/BattleSceneEntity.h"
#include "battle/menu/BattleKeyRepeat.h"
#include "battle/results/BattleResultsDialogue.h"
#include "engine/Game.h"
#include "engine/System.h"
#include "engine/audio/CXa2.h"
#include "engine/input/CXi.h"
#include "state/MapSceneEntity.h"

namespace {

using window::Phase;
constexpr int32_t Command(PartyCommand command) { return static_cast<int32_t>(command); }

bool Has(const PartyBattler& b, BattleStatus status) {
    return b.status[static_cast<int>(status)] != 0;
}

// Confusion, Sleep, Paralysis or Stone: the flow acts for the member.
bool Incapacitated(const PartyBattler& b) {
    return Has(b, BattleStatus::Confusion) || Has(b, BattleStatus::Sleep) ||
           Has(b, BattleStatus::Paralysis) || Has(b, BattleStatus::Stone);
}

}  // namespace

CMenuVuDXBtl::CMenuVuDXBtl()
    : graphics_(g_game->graphics),
      audio_(g_game->audio),
      system_(g_game->system),
      mapScene_(g_game->mapScene),
      battleScene_(g_game->battleScene) {}

MenuState& CMenuVuDXBtl::Menus() const { return *mapScene_->GetMenuState(); }
PlayState& CMenuVuDXBtl::Play() const { return *mapScene_->GetPlayState(); }
bool CMenuVuDXBtl::Held(int32_t button) const {
    return (system_->GetInputState()->buttonBits & button) != 0;
}
bool CMenuVuDXBtl::DirectionHeld(int32_t direction) const {
    return (system_->GetInputState()->directionBits & direction) != 0;
}
int CMenuVuDXBtl::Height() const { return system_->GetScreenSettings()->viewHeight; }

// An index outside the party slots gives slot 0, so the reference is always to a real record.
PartyBattler& CMenuVuDXBtl::Member() {
    const int32_t m = battleScene_->commandMember;
    return battleScene_->party[m >= 0 && m < kPartySlots ? m : 0];
}

// Each step reads the phase the earlier ones left, so one call can pass through several. When Z
// takes Magic, ChooseRow sets ListOpening and StepListWindow already runs in the same call.
int CMenuVuDXBtl::HandleCommandInput() {
    MenuState& menu = Menus();
    // The member being served is always a real slot, whatever the record held.
    int32_t& m = battleScene_->commandMember;
    if (m < 0 || m >= kPartySlots) m = 0;

    StepCommandWindow();
    if (menu.menuPhase >= Phase(BattleMenuPhase::ListOpening) &&
        menu.menuPhase <= Phase(BattleMenuPhase::ListLeaving)) {
        StepListWindow();
    }
    PageBattleResults(*mapScene_, *battleScene_, *system_->GetInputState());
    if (menu.menuPhase == Phase(BattleMenuPhase::TargetActive) ||
        menu.menuPhase == Phase(BattleMenuPhase::TargetOpening)) {
        StepTargets();
    }
    // Z has normally left CommandActive by now, so a direction held in the same frame cannot move
    // the row just chosen. Only a refused Magic command stays here.
    if (menu.menuPhase == Phase(BattleMenuPhase::CommandActive) && !WindowPresent(menu.subPhase)) {
        StepCommandRow();
    }
    if ((menu.menuPhase == Phase(BattleMenuPhase::ListOpening) ||
         menu.menuPhase == Phase(BattleMenuPhase::ListActive)) &&
        WindowPresent(menu.listPhase) &&
        (menu.memberCursor == Command(PartyCommand::Magic) ||
         menu.memberCursor == Command(PartyCommand::Item))) {
        StepListCursor();
    }
    return 1;
}

// One step of the phase machine per call. The phases that wait for a key to be released keep one
// press from acting twice. The phases ListOpening to ListLeaving fall to the default, because
// HandleCommandInput hands them to StepListWindow.
void CMenuVuDXBtl::StepCommandWindow() {
    MenuState& menu = Menus();
    PlayState& play = Play();
    const bool z = Held(ButtonBit::Z);
    const bool x = Held(ButtonBit::X);
    switch (static_cast<BattleMenuPhase>(menu.menuPhase)) {
        case BattleMenuPhase::Closed:
        case BattleMenuPhase::Opening:
            // While a turn is in progress the window stays shut; it opens again once
            // turnInProgress is 0.
            if (play.turnInProgress == 0) OpenAndSkip();
            break;
        case BattleMenuPhase::Opened:
            // Without this wait, a Z or X still down from before the opening would choose or step
            // back at once.
            if (!z && !x) menu.menuPhase = Phase(BattleMenuPhase::CommandActive);
            break;
        case BattleMenuPhase::CommandActive:
            // X is tested first, so it wins when both keys are held.
            if (x) {
                menu.menuPhase = Phase(BattleMenuPhase::StepBack);
            } else if (z) {
                ChooseRow();
            }
            break;
        case BattleMenuPhase::StepBack:
            if (!x) StepBack();
            break;
        case BattleMenuPhase::TargetActive:
            // Z makes the first closing step; the Closing phase carries on without the key.
            if (z) CloseChoice();
            break;
        case BattleMenuPhase::Closing:
            CloseChoice();
            break;
        case BattleMenuPhase::Finished:
            // The press that confirmed this member must end first, or it would run on into the
            // next member's window.
            if (!z) NextMember();
            break;
        case BattleMenuPhase::ListChosen:
            if (!z && !x && menu.listPhase != static_cast<int32_t>(WindowPhase::Closing)) {
                menu.menuPhase = Phase(BattleMenuPhase::TargetOpening);
            }
            break;
        case BattleMenuPhase::TargetOpening:
            if (!z) {
                menu.menuPhase = Phase(BattleMenuPhase::TargetActive);
                // Choices made through a list get their target marks only here; for a direct
                // command ChooseRow has already switched them on.
                if (play.magicListOpen == 1 || play.itemListOpen == 1) play.cursorMarksShown = 1;
            }
            break;
        default:
            break;
    }
}

// Used by StepBack to pass over members. A party id outside the character range counts as present,
// since it has no absent flag to read.
bool CMenuVuDXBtl::CannotChoose(int slot) const {
    const PartyBattler& b = battleScene_->party[slot];
    const PlayState& play = Play();
    const int32_t id = play.partyMembers[slot];
    const bool absent = id >= 0 && id < kCharacterCount && play.absentFlags[id] != 0;
    return b.knockedOut != 0 || b.escaped != 0 || Incapacitated(b) || absent;
}

void CMenuVuDXBtl::OpenAndSkip() {
    MenuState& menu = Menus();
    PlayState& play = Play();
    // Opening calls this every frame, but only the call that finds the window Closed plays the
    // sound.
    if (menu.menuPhase == Phase(BattleMenuPhase::Closed)) audio_->PlayEffect(SoundEffectId::Cursor);
    menu.messagePhase = -1;
    StepWindowOpening(menu.menuPhase, menu.menuOpen);

    const int size = play.partySize < kPartySlots ? play.partySize : kPartySlots;
    int32_t& m = battleScene_->commandMember;
    // Once the turn has started the remaining rounds stop: the next turn begins its walk at
    // slot 0 again.
    for (int round = 0; round < size && play.turnInProgress == 0; ++round) {
        PartyBattler& b = battleScene_->party[m];
        const bool gone = b.knockedOut != 0 || b.escaped != 0 || b.absent != 0;
        if (gone) {
            play.battleCommands[m] = Command(PartyCommand::CannotAct);
        } else if (!Incapacitated(b)) {
            break;  // this member chooses
        }
        if (m < size - 1) {
            ++m;
        } else {
            // Nobody is left to choose. StartTurn sets m to 0 and turnInProgress to 1, which ends
            // the loop, and a menuOpen of 0 keeps the command window from being drawn.
            StartTurn();
            menu.menuOpen = 0;
        }
    }
    // Clearing every slot first leaves exactly one highlight, on the member now served, or on slot
    // 0 if the turn has just started.
    for (int s = 0; s < kPartySlots; ++s) battleScene_->party[s].highlight = 0;
    battleScene_->party[m].highlight = 1;
    menu.memberCursor = 0;
    play.magicListOpen = 0;
    play.itemListOpen = 0;
}

// Stores the row as the member's command, then picks the next phase. The values set before the
// switch suit a command that goes straight to a target; the cases override them for the rest.
void CMenuVuDXBtl::ChooseRow() {
    MenuState& menu = Menus();
    PlayState& play = Play();
    const int32_t m = battleScene_->commandMember;
    const PartyBattler& b = battleScene_->party[m];
    play.battleCommands[m] = menu.memberCursor;
    play.cursorMarksShown = 1;
    menu.tabCursor = static_cast<int32_t>(TargetMode::OneEnemy);
    menu.menuPhase = Phase(BattleMenuPhase::TargetOpening);
    switch (static_cast<PartyCommand>(menu.memberCursor)) {
        case PartyCommand::Guard:
        case PartyCommand::ChangeRow:
        case PartyCommand::Escape:
            play.cursorMarksShown = 0;
            // These commands need no target, so the next call goes directly to CloseChoice.
            menu.menuPhase = Phase(BattleMenuPhase::Closing);
            break;
        case PartyCommand::Magic:
            play.cursorMarksShown = 0;
            menu.menuPhase = Phase(BattleMenuPhase::ListOpening);
            // Either MP or EN above 0 is enough to open the list. Otherwise the window stays on
            // the command row, with Magic still stored until another row is chosen.
            if (Has(b, BattleStatus::Silence) || (b.mp <= 0 && b.en <= 0)) {
                menu.menuPhase = Phase(BattleMenuPhase::CommandActive);
            }
            break;
        case PartyCommand::Item:
            play.cursorMarksShown = 0;
            menu.menuPhase = Phase(BattleMenuPhase::ListOpening);
            break;
        default:
            break;
    }
}

// Runs once per frame until the window has closed, so everything it sets must bear repeating.
void CMenuVuDXBtl::CloseChoice() {
    MenuState& menu = Menus();
    PlayState& play = Play();
    const int32_t m = battleScene_->commandMember;
    const int32_t command = play.battleCommands[m];
    const bool throughList = (play.magicListOpen == 1 && command == Command(PartyCommand::Magic)) ||
                             (play.itemListOpen == 1 && command == Command(PartyCommand::Item));
    if (throughList) {
        // The list shrinks one step per call and is marked Finished only by a call that finds it
        // at 0: from 2, that is the third call.
        if (menu.listOpen > 0) {
            --menu.listOpen;
        } else {
            menu.listPhase = static_cast<int32_t>(WindowPhase::Finished);
        }
    }
    play.cursorMarksShown = 0;
    // With the magic list open, id 86 gives 2 and id 87 gives 1; other commands give 1 whatever
    // magicId still holds. StepBack sets the flag back to 0.
    play.memberActionFlags[m] =
        play.magicListOpen == 1 && battleScene_->party[m].magicId[0] < 87 ? 2 : 1;
    StepWindowClosing(menu.menuPhase, menu.menuOpen);
}

// Moves on by one slot only; members who cannot act are skipped by OpenAndSkip when the window
// reopens. After the last slot the turn starts instead.
void CMenuVuDXBtl::NextMember() {
    MenuState& menu = Menus();
    const int size = Play().partySize < kPartySlots ? Play().partySize : kPartySlots;
    if (battleScene_->commandMember < size - 1) {
        ++battleScene_->commandMember;
    } else {
        StartTurn();
    }
    menu.messagePhase = 0;
    menu.menuPhase = Phase(BattleMenuPhase::Closed);
    menu.commandCursor = 0;
}

// Goes back to the nearest earlier member who can choose, stopping at slot 0 even if that one
// cannot. OpenAndSkip then walks forward again, so with slots 0 and 1 both unable, slot 2 is
// served once more.
void CMenuVuDXBtl::StepBack() {
    MenuState& menu = Menus();
    PlayState& play = Play();
    int32_t& m = battleScene_->commandMember;
    if (m > 0) --m;
    for (int round = 0; round < play.partySize && m > 0 && CannotChoose(m); ++round) --m;
    if (m == 0) play.turnInProgress = 0;
    play.cursorMarksShown = 0;
    // Takes back the mark CloseChoice made, for the member landed on only; the stored command
    // stays until ChooseRow overwrites it.
    play.memberActionFlags[m] = 0;
    menu.messagePhase = 0;
    menu.menuPhase = Phase(BattleMenuPhase::Closed);
    menu.commandCursor = 0;
}

// Reached from NextMember after the last choice and from OpenAndSkip when no one remains to
// choose. Member 0 is set here so that the next turn's walk begins at the first slot.
void CMenuVuDXBtl::StartTurn() {
    PlayState& play = Play();
    battleScene_->commandMember = 0;
    play.turnInProgress = 1;
    for (auto& state : battleScene_->targetListState) state[0] = state[1] = 0;
    play.magicListOpen = 0;
    play.itemListOpen = 0;
}

void CMenuVuDXBtl::StepCommandRow() {
    MenuState& menu = Menus();
    int32_t& counter = menu.repeatCounters[1];
    const bool up = DirectionHeld(DirectionBit::Up);
    const bool down = DirectionHeld(DirectionBit::Down);
    const int step = BattleRepeatStep(counter, up, down);
    if (step != 0) {
        menu.memberCursor = WrapCursor(menu.memberCursor, step, 6);
        // This must come before the advance: a counter left at idle is not changed while the key
        // is held, and the cursor would move every frame.
        counter = 0;
    }
    AdvanceBattleRepeat(counter, BattleRepeatGroup::A, up || down);
}
