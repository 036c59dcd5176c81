// The events that ask a yes/no question: the inn, the party's joining and the boss.
#include "engine/System.h"
#include "engine/audio/CXa2.h"
#include "field/events/CEvent001.h"
#include "field/events/EventMachinery.h"
#include "state/MapSceneEntity.h"

namespace events {

namespace {

// Where a latched question stands. All three events go from kAsking to kAnswering; then the inn
// takes kDarkPause and kFadingIn, the join kJoinDelay, and the boss kBattle and kBattleOver, while
// a refused inn or join goes to kWaitRelease. kAsking must stay 0, the stage of a cleared latch.
enum Stage {
    kAsking = 0,
    kAnswering,
    kDarkPause,
    kFadingIn,
    kWaitRelease,
    kJoinDelay,
    kBattle,
    kBattleOver
};

constexpr int kFinished = static_cast<int>(WindowPhase::Finished);
constexpr int kInnQuestion = 1, kInnStay = 7, kInnDeclined = 8, kInnNoGold = 9;
constexpr int kJoinQuestion = 92, kJoinYes = 94, kJoinNo = 95;
constexpr int kBossQuestion = 76, kBossWon = 77, kBossLost = 82;
constexpr int kDarkRounds = 3;
constexpr int kJoinDelayFrames = 2;

// Start and ask once; true while the question is still up (or not asked).
bool Ask(const EventContext& c, EventLatch& latch, int object, bool condition, int message,
         int pages) {
    // The condition matters only here, so a flag that changes later cannot stop an event already
    // running.
    if (!latch.started) {
        if (!KeyStart(c, object, condition)) return true;
        latch = {};
        latch.started = true;
    }
    if (latch.stage != kAsking) return false;
    if (!latch.opened && c.menu.messagePhase == 0) {
        c.menu.messagePhase = static_cast<int>(WindowPhase::Opening);
        c.menu.subPhase = static_cast<int>(WindowPhase::Opening);
        c.play.choicePending = 1;
        latch.opened = true;
    }
    if (!latch.opened) return true;
    ShowEventMessage(message, pages, 1, 0);
    if (c.menu.messagePhase != kFinished) return true;
    // Copied into the latch because JoinAnswer still needs the answer after the frames of its own
    // message. The count of 0 lets the one-time block of the answer's part run.
    latch.answer = c.play.yesNoAnswer;
    latch.stage = kAnswering;
    latch.count = 0;
    return false;  // the answer's part starts in the same frame
}

void ClearWindows(const EventContext& c) {
    c.menu.messagePhase = c.menu.menuPhase = 0;
    c.menu.commandCursor = c.menu.memberCursor = 0;
    c.menu.subPhase = 0;
}

// Back to the player once confirm is up.
void WaitRelease(const EventContext& c, EventLatch& latch) {
    // ClearWindows has put messagePhase back to 0, so with confirm still held KeyStart could
    // succeed at once and the same question would open again.
    if (ConfirmHeld(c)) return;
    c.play.playerControlEnabled = 1;
    latch = {};
}

// Party slots outside the character range are skipped; absentFlags is not looked at, so absent
// members recover as well.
void RestoreParty(MapSceneEntity& scene) {
    for (int member : scene.playState.partyMembers) {
        if (member < 0 || member >= kCharacterCount) continue;
        CharacterRecord& r = scene.characters[member];
        r.hp = r.maxHp;
        r.en = r.maxEn;
        r.mp = r.maxMp;
        for (int32_t& s : r.status) s = 0;
    }
}

void InnAnswer(const EventContext& c, EventLatch& latch) {
    PlayState& play = c.play;
    // count is 0 only on the first frame, so the gold is taken and the party restored once,
    // although this function runs every frame until the message finishes. Gold equal to the price
    // is enough and leaves 0.
    if (latch.count == 0) {
        latch.count = 1;
        c.menu.messagePhase = static_cast<int>(WindowPhase::Opening);
        if (latch.answer != 1) {
            latch.message = kInnDeclined;
        } else if (play.gold < kInnPrice) {
            latch.message = kInnNoGold;
        } else {
            latch.message = kInnStay;
            c.audio.PlayEffect(SoundEffectId::Inn);
            play.gold -= kInnPrice;
            RestoreParty(c.scene);
        }
        play.choicePending = 0;
        play.playerControlEnabled = 0;
    }
    ShowEventMessage(latch.message, 1, 0, 0);
    if (c.menu.messagePhase != kFinished) return;
    ClearWindows(c);
    // The message doubles as the outcome: a refusal and too little gold both skip the night.
    if (latch.message != kInnStay) {
        latch.stage = kWaitRelease;
        return;
    }
    play.fadeOutRequest = 1;
    play.fadeInRequest = 0;
    play.yesNoAnswer = 0;
    // RunDoor uses the same counter; a value left in it would shorten the first dark round.
    play.doorCounter = 0;
    latch.count = 0;
    latch.stage = kDarkPause;
}

void DarkPause(const EventContext& c, EventLatch& latch) {
    PlayState& play = c.play;
    if (latch.stage == kDarkPause) {
        // One round lasts eventStepLengthLong - 1 frames: at a length of 30 it ends on the 29th,
        // and the three rounds take 87.
        if (++play.doorCounter < play.eventStepLengthLong - 1) return;
        play.doorCounter = 0;
        if (++latch.count < kDarkRounds) return;
        play.fadeInRequest = 1;
        play.fadeOutRequest = 0;
        latch.stage = kFadingIn;
        return;
    }
    // Control waits for the fade level to reach 0; the latch is cleared with it, so the inn can be
    // used again.
    if (play.fadeLevel != 0) return;
    play.fadeInRequest = 0;
    play.playerControlEnabled = 1;
    latch = {};
}

void JoinAnswer(const EventContext& c, EventLatch& latch) {
    PlayState& play = c.play;
    if (latch.count == 0) {
        latch.count = 1;
        c.menu.messagePhase = static_cast<int>(WindowPhase::Opening);
        latch.message = latch.answer == 1 ? kJoinYes : kJoinNo;
        if (latch.answer == 1) {
            c.audio.PlayEffect(SoundEffectId::TookHold);
            if (play.eventFlags[kJoinFlag] == 0) {
                for (int member : play.partyMembers) {
                    if (member >= 0 && member < kCharacterCount) play.absentFlags[member] = 0;
                }
            }
        }
        play.choicePending = 0;
        play.playerControlEnabled = 0;
    }
    ShowEventMessage(latch.message, 1, 0, 0);
    if (c.menu.messagePhase != kFinished) return;
    ClearWindows(c);
    latch.count = 0;
    // A no leaves kJoinFlag at 0, so the question can be asked again, hence the wait for confirm
    // to come up. A yes sets the flag in RunJoinQuestion after the short delay.
    latch.stage = latch.answer == 1 ? kJoinDelay : kWaitRelease;
}

// Leaves the window phases at Finished, where ClearWindows would put 0, and clears the latch, so
// callers must read latch.message before they call it.
void FinishBossEvent(const EventContext& c, EventLatch& latch) {
    c.menu.messagePhase = c.menu.menuPhase = kFinished;
    c.play.playerControlEnabled = 1;
    c.text.talkInProgress = 0;
    latch = {};
}

void BossAfterBattle(const EventContext& c, EventLatch& latch) {
    PlayState& play = c.play;
    if (latch.stage == kBattle) {
        if (play.scriptedBattleDone != 1) return;
        c.menu.messagePhase = static_cast<int>(WindowPhase::Opening);
        // An escape counts as a defeat, so only a battle neither lost nor escaped earns the
        // reward.
        const bool lost = play.scriptedBattleLost != 0 || play.battleEscaped != 0;
        latch.message = lost ? kBossLost : kBossWon;
        latch.stage = kBattleOver;
    }
    ShowEventMessage(latch.message, 1, 0, 0);
    if (c.menu.messagePhase != kFinished) return;
    play.yesNoAnswer = 0;
    play.scriptedBattleDone = 0;
    if (latch.message == kBossLost) {
        play.scriptedBattleLost = 0;
        play.battleEscaped = 0;
        play.choicePending = 0;
        FinishBossEvent(c, latch);
        play.fadeOutRequest = 1;
        play.sceneRequest = SceneRequest::Title;
        return;
    }
    FinishBossEvent(c, latch);
    AddItem(c.scene, kBossRewardItem);
    // Keeps this question from starting again, and is the flag RunCard requires before its event
    // can start.
    play.eventFlags[kBossFlag] = 1;
}

}  // namespace

void RunInn(const EventContext& c, EventLatch& latch) {
    const bool enabled = PhaseInForce(c.scene, kInnObject).eventEnabled == 1;
    if (Ask(c, latch, kInnObject, enabled, kInnQuestion, 1)) return;
    switch (latch.stage) {
        case kAnswering:
            InnAnswer(c, latch);
            break;
        case kDarkPause:
        case kFadingIn:
            DarkPause(c, latch);
            break;
        case kWaitRelease:
            WaitRelease(c, latch);
            break;
        default:
            break;
    }
}

void RunJoinQuestion(const EventContext& c, EventLatch& latch) {
    const bool notJoined = c.play.eventFlags[kJoinFlag] == 0;
    if (Ask(c, latch, kQuestionObject, notJoined, kJoinQuestion, 2)) return;
    switch (latch.stage) {
        case kAnswering:
            JoinAnswer(c, latch);
            break;
        case kJoinDelay:
            // JoinAnswer left count at 0, so the first frame here returns and the second sets the
            // flag.
            if (++latch.count < kJoinDelayFrames) return;
            c.play.eventFlags[kJoinFlag] = 1;
            c.play.playerControlEnabled = 1;
            latch = {};
            break;
        case kWaitRelease:
            WaitRelease(c, latch);
            break;
        default:
            break;
    }
}

void RunBossQuestion(const EventContext& c, EventLatch& latch) {
    const bool ready =
        c.play.eventFlags[kBossFlag] == 0 && PhaseInForce(c.scene, kBossObject).eventEnabled == 1;
    if (Ask(c, latch, kBossObject, ready, kBossQuestion, 1)) return;
    if (latch.stage != kAnswering) {
        BossAfterBattle(c, latch);
        return;
    }
    if (latch.answer != 1) {
        c.play.choicePending = 0;
        c.menu.subPhase = 0;  // the question's window, as the other answers leave it
        FinishBossEvent(c, latch);
        return;
    }
    // Must come before the request: a 1 left from an earlier battle would be taken for the end of
    // this one.
    c.play.scriptedBattleDone = 0;
    c.play.playerControlEnabled = 0;
    c.event.RequestScriptedBattle();
    c.play.choicePending = 0;
    latch.stage = kBattle;
}

}  // namespace events
