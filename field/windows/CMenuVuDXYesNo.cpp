// CMenuVuDX, the yes/no window: two rows beside the talk window once a question's last page is
// typed; the row under the cursor is the answer the asking event reads.
#include "engine/System.h"
#include "engine/audio/CXa2.h"
#include "field/menu/CMenuVuDX.h"
#include "field/windows/SpriteDraw.h"
#include "state/MapSceneEntity.h"

namespace {

constexpr int kUpperWord = 15;
constexpr int kLowerWord = 16;
constexpr int kUp = 1, kDown = 2;
constexpr int kConfirm = 1, kConfirmOrCancel = 3;
constexpr int kRowCursorMove = 7;  // a command cursor of 7 holds the row
constexpr int kMemberRepeat = 1;   // the member cursor's repeat counter

bool g_yesNoPulseFalling = false;
bool g_yesNoRepeating = false;

using window::Phase;

void DrawWord(const DataTables& d, int word, int x, int y) {
    // A length outside 0..kSystemWordWidth counts as 0, so such a word is left out instead of
    // being read past its width.
    int length = d.systemWordLengths[word];
    if (length < 0 || length > kSystemWordWidth) length = 0;
    DrawGlyphText(d.systemWords[word], length, x, y);
}

}  // namespace

// Each call takes at most one phase step, then moves the cursor and draws, so the picture shows
// the phase and counter just set.
void CMenuVuDX::UpdateYesNoWindow() {
    MapSceneEntity& scene = *mapScene_;
    MenuState& m = scene.menuState;
    PlayState& play = scene.playState;
    const MessageTextState& t = scene.dataTables.messageTextState;
    const int b = system_->input.buttonBits;
    const int dirs = system_->input.directionBits;
    const bool complete = t.pageComplete == 1;

    AdvanceCursorPulse(play.cursorPulse, g_yesNoPulseFalling);

    if (WindowPresent(m.messagePhase)) {
        if (m.subPhase == Phase(WindowPhase::Opening) && complete) {
            // The counter is 0 only on the first Opening call, so the sound plays once.
            if (m.subOpen == 0) audio_->PlayEffect(SoundEffectId::Cursor);
            StepWindowOpening(m.subPhase, m.subOpen);
        } else if (m.subPhase == Phase(WindowPhase::Opened) && (b & kConfirm) == 0 && complete) {
            // Confirm must be up first, or the press that ended the text would also answer the
            // question.
            m.subPhase = Phase(WindowPhase::Active);
        } else if (m.subPhase == Phase(WindowPhase::Active) && (b & kConfirmOrCancel) != 0) {
            audio_->PlayEffect(SoundEffectId::Cursor);
            // Cancel closes the window too and leaves the cursor on its row.
            m.subPhase = Phase(WindowPhase::Closing);
        } else if (m.subPhase == Phase(WindowPhase::Closing)) {
            // From a counter of 8 this turns true on the ninth call, and the resets run on that
            // call alone.
            if (StepWindowClosing(m.subPhase, m.subOpen)) {
                m.menuPhase = 0;
                m.memberCursor = 0;
                m.quantityMode = 0;
                scene.dataTables.messageTextState.descriptionTextNumber = 1;
                scene.dataTables.messageTextState.shownDescriptionNumber = 0;
                ResetMessageText();
            }
        } else if (m.subPhase == Phase(WindowPhase::Finished) && (b & kConfirmOrCancel) == 0) {
            m.subPhase = 0;
        }
    }

    // Tested after the phase step: the press that answers has already left Active, so it cannot
    // move the row as well.
    if (m.subPhase == Phase(WindowPhase::Active) && m.commandCursor != kRowCursorMove) {
        int32_t& counter = m.repeatCounters[kMemberRepeat];
        const int step =
            StepKeyRepeat(counter, g_yesNoRepeating, (dirs & kUp) != 0, (dirs & kDown) != 0, false);
        // With two rows either direction swaps them: up from 0 gives ((0 - 1) % 2 + 2) % 2 = 1.
        if (step != 0) m.memberCursor = WrapCursor(m.memberCursor, step, 2);
    }

    const int h = system_->screen.viewHeight;
    const int o = m.subOpen;
    if (o > 0) {
        // Grows about its centre: 100 x 25 at x 901 when o is 4, 200 x 50 at x 851 when o is 8.
        DrawStyledWindow((8 - o) * 200 / 16 + 851, h + (400 - 50 * o) / 16 - 224, 25 * o,
                         50 * o / 8);
        DrawCursorBar(855, (160 - 20 * o) / 16 + h + 20 * m.memberCursor - 220, 190, 20 * o / 8);
    }
    // Written on every call, so the answer returns to 0 with the cursor once closing ends.
    play.yesNoAnswer = m.memberCursor;

    const bool rowsShown =
        m.subPhase == Phase(WindowPhase::Opened) || m.subPhase == Phase(WindowPhase::Active);
    if (WindowPresent(m.messagePhase) && rowsShown && complete) {
        DrawWord(scene.dataTables, kUpperWord, 855, h - 220);
        DrawWord(scene.dataTables, kLowerWord, 855, h - 200);
    }
}
