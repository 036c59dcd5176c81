// CMenuVuDX::HandleShopInput: the shop's window phases, its stages and its cursors.
#include "engine/System.h"
#include "engine/audio/CXa2.h"
#include "engine/input/CXi.h"
#include "field/menu/CMenuVuDX.h"
#include "field/shop/ShopParts.h"
#include "state/MapSceneEntity.h"

using namespace shop;

namespace {

using window::Phase;
constexpr int32_t kOpening = Phase(WindowPhase::Opening);
constexpr int32_t kOpened = Phase(WindowPhase::Opened);
constexpr int32_t kActive = Phase(WindowPhase::Active);
constexpr int32_t kClosing = Phase(WindowPhase::Closing);
constexpr int32_t kFinished = Phase(WindowPhase::Finished);
constexpr int32_t kSubTakesKeys = 5;  // the main window waits while a sub-window has the keys

// Repeat counters of the shop's cursors (never active together with the field menu's).
enum Repeat { kTabRepeat = 0, kQuantityRepeat = 1, kRowRepeat = 3, kColumnRepeat = 8, kChoiceRepeat = 10 };

struct Keys {
    bool confirm, cancel;
    bool none() const { return !confirm && !cancel; }
};

// The window of a stage: its phase and open counter.
struct StageWindow {
    int32_t* phase;
    int32_t* open;
};

StageWindow WindowOf(MenuState& m, int stage) {
    switch (stage) {
        case kQuantity:
            return {&m.shopQuantityPhase, &m.subOpen};
        case kConfirm:
            return {&m.shopConfirmPhase, &m.listOpen};
        case kList:
            return {&m.shopListPhase, &m.targetOpen};
        default:
            return {nullptr, nullptr};
    }
}

// The stage a sub-window goes back to when it has closed.
int32_t StageBefore(int stage) {
    switch (stage) {
        case kConfirm:
            return kList;
        case kList:
            return kQuantity;
        default:
            return kMain;
    }
}

void RestartDescription(MapSceneEntity& scene, CMenuVuDX& view) {
    MessageTextState& t = scene.dataTables.messageTextState;
    t.descriptionTextNumber = 1;
    t.shownDescriptionNumber = 0;
    view.ResetMessageText();
}

// The sell list's item kind under the cursor (0: an empty place).
int SelectedKind(const MapSceneEntity& scene) {
    const int item = SellItem(scene.menuState, scene.playState, scene.dataTables);
    return item < 0 ? 0 : scene.dataTables.items[item].kind;
}

// The sell list's row moved by one, scrolling at the first and last rows and wrapping
// between the top and the last page.
void MoveSellRow(int32_t& row, int32_t& scroll, int step) {
    if (step < 0 && row == 0) {
        if (scroll > 0) {
            scroll = scroll >= kSellColumns ? scroll - kSellColumns : 0;
        } else {
            scroll = kLastSellScroll;
            row = kSellRows - 1;
        }
    } else if (step > 0 && row == kSellRows - 1) {
        if (kSellListEnd - scroll > kSellPage) {
            scroll += kSellColumns;
        } else {
            scroll = 0;
            row = 0;
        }
    } else {
        row += step;
    }
}

void MoveCursors(MapSceneEntity& scene, const InputState& input) {
    MenuState& m = scene.menuState;
    PlayState& play = scene.playState;
    const int32_t dirs = input.directionBits;
    const bool up = (dirs & DirectionBit::Up) != 0, down = (dirs & DirectionBit::Down) != 0;
    const bool left = (dirs & DirectionBit::Left) != 0, right = (dirs & DirectionBit::Right) != 0;
    const bool confirm = (input.buttonBits & ButtonBit::Z) != 0;
    const auto across = [&](int counter) {
        return StepKeyRepeat(m.repeatCounters[counter], KeyRepeatFlag(KeyRepeatGroup::A), left, right, confirm);
    };
    switch (play.shopStage) {
        case kMain:
            m.tabCursor = WrapCursor(m.tabCursor, across(kTabRepeat), 2);
            break;
        case kQuantity:
            m.quantityMode = WrapCursor(m.quantityMode, across(kQuantityRepeat), 2);
            break;
        case kConfirm:
            m.columnCursor = WrapCursor(m.columnCursor, across(kChoiceRepeat), 2);
            break;
        case kList: {
            const int row =
                StepKeyRepeat(m.repeatCounters[kRowRepeat], KeyRepeatFlag(KeyRepeatGroup::B), up, down, confirm);
            const int column = across(kColumnRepeat);
            if (!Selling(m)) {
                if (play.shopGoodsCount > 0 && play.shopGoodsCount <= kShopGoodsCapacity) {
                    m.targetCursor = WrapCursor(m.targetCursor, row, play.shopGoodsCount);
                }
                break;
            }
            if (row != 0) MoveSellRow(m.targetCursor, play.itemListScroll, row);
            if (column == 0) break;
            if ((input.buttonBits & ButtonBit::S) == 0) {
                m.targetAll = WrapCursor(m.targetAll, column, kSellColumns);
            } else if (column < 0) {
                play.itemListScroll = play.itemListScroll > kSellPage ? play.itemListScroll - kSellPage : 0;
            } else {
                play.itemListScroll = play.itemListScroll + kSellPage < kLastSellScroll
                                          ? play.itemListScroll + kSellPage
                                          : kLastSellScroll;
            }
            break;
        }
        default:
            break;
    }
}

}  // namespace

void CMenuVuDX::HandleShopInput() {
    MapSceneEntity& scene = *mapScene_;
    MenuState& m = scene.menuState;
    PlayState& play = scene.playState;
    const Keys keys{(system_->input.buttonBits & ButtonBit::Z) != 0,
                    (system_->input.buttonBits & ButtonBit::X) != 0};
    const auto sound = [&] { audio_->PlayEffect(SoundEffectId::Cursor); };
    int32_t& phase = m.shopPhase;

    // 1. The main window opens, blocking the message window and the field menu.
    if (phase == 0 && play.shopOpen == 1) sound();
    if (phase == 0 || phase == kOpening) {
        m.messagePhase = m.menuPhase = Phase(WindowPhase::Blocked);
        StepWindowOpening(phase, m.menuOpen);
    }

    // 2. The main window: the earliest rule that applies.
    const int stage = play.shopStage;
    if (phase == kOpened && keys.none()) {
        phase = kActive;
    } else if (keys.confirm && phase == kActive && m.shopQuantityPhase == 0 && stage == kMain) {
        sound();
        play.shopStage = kQuantity;
        phase = kSubTakesKeys;
    } else if (keys.confirm && phase == kActive && m.shopConfirmPhase == 0 && stage == kList &&
               m.targetOpen == 8 && (!Selling(m) || SelectedKind(scene) != 0)) {
        sound();
        play.shopStage = kConfirm;
        phase = kSubTakesKeys;
    } else if (keys.confirm && phase == kActive && m.shopListPhase == 0 && stage == kQuantity &&
               m.subOpen == 8) {
        sound();
        play.shopStage = kList;
        phase = kSubTakesKeys;
    } else if (keys.cancel && phase == kActive &&
               ((stage == kConfirm && m.shopConfirmPhase == 0) ||
                (stage == kList && m.shopListPhase == 0) || stage == kQuantity)) {
        sound();
        phase = kSubTakesKeys;
    } else if (keys.none() && phase == kSubTakesKeys) {
        // Back to Active once the keys are up, whether the stage's window is open or has
        // closed: waiting for it to close would keep every later stage from being reached.
        phase = kActive;
    } else if ((keys.cancel && phase == kActive && stage == kMain && m.shopQuantityPhase == 0) ||
               phase == kClosing) {
        // Leaving the shop is silent: the farewell that follows speaks for it.
        if (StepWindowClosing(phase, m.menuOpen)) {
            m.messagePhase = m.menuPhase = 0;
            m.commandCursor = m.quantityMode = m.columnCursor = m.tabCursor = 0;
            play.itemListScroll = 0;
        }
    } else if (!keys.cancel && phase == kFinished) {
        phase = 0;
        RestartDescription(scene, *this);
    }

    // 3. The window of the current stage (a press above may just have moved it on), while
    // the main window is up.
    const int current = play.shopStage;
    const StageWindow w = WindowOf(m, current);
    if (w.phase != nullptr && (phase == kOpened || phase == kActive || phase == kSubTakesKeys)) {
        int32_t& p = *w.phase;
        if ((keys.confirm && p == 0) || p == kOpening) {
            if (p == 0) sound();
            StepWindowOpening(p, *w.open);
        } else if (p == kOpened && !keys.confirm) {
            p = kActive;
        } else if ((keys.cancel && p == kActive) || p == kClosing) {
            if (p == kActive) sound();
            if (StepWindowClosing(p, *w.open)) {
                if (current == kQuantity) m.quantityMode = 0;
                if (current == kConfirm) m.columnCursor = 0;
                if (current == kList) m.targetCursor = m.targetAll = m.targetOpen = 0;
            }
        } else if (p == kFinished && keys.none()) {
            p = 0;
            play.shopStage = StageBefore(current);
            RestartDescription(scene, *this);
        }
    }

    // 4. The cursors of the stage whose window takes the keys.
    const bool active = w.phase == nullptr ? phase == kActive : *w.phase == kActive;
    if (active) MoveCursors(scene, system_->input);
}
