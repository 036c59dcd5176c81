/*
 * Runs one frame of the title scene. Draw paints the picture for the entry last copied into
 * titleCursor. Update steps the main window, follows the branch the cursor is on (new game, or
 * continue with its slot list), then moves the cursors and draws the windows. Window phases in
 * MenuState and the fade level in PlayState carry progress between frames: a start asks for a
 * fade-out, and its map is loaded only once the main window is Finished and the screen is fully
 * covered. The file-level variables hold what must outlive a single view object.
 */
#include "field/title/CTitleVuDX.h"

#include <string>

#include "engine/Game.h"
#include "engine/System.h"
#include "engine/audio/CXa2.h"
#include "engine/input/CXi.h"
#include "engine/render/TextureSlot.h"
#include "field/FieldFrameSteps.h"
#include "field/MapLoad.h"
#include "field/menu/CMenuVuDX.h"
#include "field/windows/SpriteDraw.h"
#include "state/CLoadFile.h"
#include "state/MapSceneEntity.h"

namespace {

constexpr int kNewGame = 0;
constexpr int kContinue = 1;
constexpr int kOpeningMap = 901;
constexpr int kOpeningX = 2208;
constexpr int kOpeningY = 2736;
constexpr int kSlotRows = 8;
constexpr int kSlotColumns = 2;
// The title's cursors' entries of MenuState.repeatCounters.
constexpr int kMainRepeat = 1;
constexpr int kRowRepeat = 2;
constexpr int kColumnRepeat = 8;
constexpr int32_t kZLatch = 1;

using window::Phase;

// The title's frame-to-frame values (they live for the whole run).
int g_titleBob = 0;
bool g_titleBobFalling = false;
int g_titleScroll = 0;
bool g_titlePulseFalling = false;
// Set once a loaded slot has been accepted and the fade-out requested. Until ContinueFromSlot
// clears it, Z cannot open the slot list again, although the list returns to Closed as soon as the
// keys are up.
int g_titleContinueChosen = 0;
bool g_titleVerticalRepeat = false;
bool g_titleHorizontalRepeat = false;

// The list has been made Active at least once (Active, Closing or Finished).
bool ListPastActive(int32_t phase) { return phase >= Phase(WindowPhase::Active) && phase <= 16; }

// Moves the offset one pixel a frame from 0 up to 16 and back, 32 frames in all. The direction
// flag changes only at the two ends: at 16 it turns to falling and the offset becomes 15, and at 0
// it turns to rising and the offset becomes 1.
void AdvanceTitleBob() {
    if (g_titleBob < 16) {
        if (g_titleBob == 0) g_titleBobFalling = false;
        g_titleBob += g_titleBobFalling ? -1 : 1;
    } else {
        g_titleBobFalling = true;
        g_titleBob -= 1;
    }
}

}  // namespace

// TitleFrame builds a new view each frame, so a member added here would lose its value by the next
// frame.
CTitleVuDX::CTitleVuDX()
    : audio_(g_game->audio), system_(g_game->system), mapScene_(g_game->mapScene) {}

CTitleVuDX::~CTitleVuDX() = default;

// True for as long as the key is down, not just on the press. Callers that must act once per press
// wait for a release between phases or use the button latch.
bool CTitleVuDX::ZHeld() const { return (system_->input.buttonBits & ButtonBit::Z) != 0; }

bool CTitleVuDX::XHeld() const { return (system_->input.buttonBits & ButtonBit::X) != 0; }

void CTitleVuDX::PlayMenuSound() { audio_->PlayEffect(0); }

void DrawFullScreenCard() { DrawQuad(TextureSlot::CardPicture, 16, 0, 1536, 768, 0, 0, 512, 256); }

void CTitleVuDX::Draw() {
    AdvanceTitleBob();
    const PlayState& play = mapScene_->playState;
    // While this is 1 the loading picture stands in for the title. TitleFrame calls Update only
    // when the flag is 0, so no key is taken meanwhile.
    if (play.textureLoadPending == 1) {
        DrawQuad(2, 0, 0, 1536, 768, 0, 256, 512, 256);
        DrawQuad(2, 400, 241 + g_titleBob, 768, 132, 256, 0, 256, 44);
        return;
    }
    // Two copies of the picture, 720 apart, make an endless downward scroll. Each is 768 high, so
    // they overlap by 48 and leave no gap: at scroll 300 the lower copy starts at 300 and the
    // upper one covers -420 to 348.
    g_titleScroll = (g_titleScroll + 3) % 720;
    DrawQuad(0, 16, g_titleScroll, 1536, 768, 0, 0, 512, 256);
    DrawQuad(0, 16, g_titleScroll - 720, 1536, 768, 0, 0, 512, 256);
    DrawQuad(2, 413, 144, 480, 144, 0, 0, 160, 48);
    // The chosen entry bobs between 457 and 473, around the 465 where it rests when not chosen.
    // The other entry does the same around 561.
    const int newGameY = play.titleCursor == kNewGame ? 457 + g_titleBob : 465;
    DrawQuad(2, 512, newGameY, 288, 96, 160, 0, 96, 32);
    const int continueY = play.titleCursor == kContinue ? 553 + g_titleBob : 561;
    DrawQuad(2, 512, continueY, 288, 96, 160, 32, 96, 32);
}

// Both start methods return true while they are still waiting as well as after a successful start;
// false means only that the map failed to load.
void CTitleVuDX::Update() {
    UpdateMainWindow();
    const MenuState& menu = mapScene_->menuState;
    // A map that fails to load ends the update (the title has gone back to its menu).
    if (menu.memberCursor == kNewGame) {
        if (!StartNewGame()) return;
    } else if (menu.memberCursor == kContinue) {
        UpdateSlotList();
        if (!ContinueFromSlot()) return;
    }
    MoveCursors();
    AdvanceCursorPulse(mapScene_->playState.cursorPulse, g_titlePulseFalling);
    DrawWindows();
}

// Steps the main window through its phases. It opens by itself, and Z closes it. On the continue
// entry the window stays Active until the slot list has loaded a save, and then both windows close
// together. This runs before UpdateSlotList, so a slot picked there is noticed one frame later.
void CTitleVuDX::UpdateMainWindow() {
    MenuState& menu = mapScene_->menuState;
    PlayState& play = mapScene_->playState;
    int32_t& phase = menu.subPhase;
    const bool onContinue = menu.memberCursor == kContinue;
    const bool slotChosen = ListPastActive(menu.listPhase) && play.titleSlotLoaded == 1;
    if (phase == Phase(WindowPhase::Closed) || phase == Phase(WindowPhase::Opening)) {
        StepWindowOpening(phase, menu.subOpen);
    } else if (phase == Phase(WindowPhase::Opened)) {
        // A Z still held from before the window opened must be let go first, otherwise it would
        // choose an entry at once.
        if (!ZHeld()) phase = Phase(WindowPhase::Active);
    } else if (phase == Phase(WindowPhase::Active) || phase == Phase(WindowPhase::Closing)) {
        const bool closing = phase == Phase(WindowPhase::Closing);
        if (!closing && !ZHeld()) return;
        if (onContinue && !slotChosen) return;
        // Only the first closing step, with the phase still Active, makes the sound.
        if (!closing) PlayMenuSound();
        if (onContinue) menu.listPhase = Phase(WindowPhase::Closing);
        if (StepWindowClosing(phase, menu.subOpen)) menu.menuPhase = 0;
    } else if (phase == Phase(WindowPhase::Finished) && !ZHeld()) {
        if (onContinue && !slotChosen) return;
        if (onContinue) g_titleContinueChosen = 1;
        play.fadeOutRequest = 1;
        play.fadeInRequest = 0;
    }
}

bool CTitleVuDX::StartNewGame() {
    PlayState& play = mapScene_->playState;
    // The fade requested by UpdateMainWindow takes several frames. Nothing is loaded before level
    // 255, so the change of map is never seen.
    if (play.fadeLevel != 255 || mapScene_->menuState.subPhase != Phase(WindowPhase::Finished)) {
        return true;
    }
    // The reset comes first so that the flags, clock, position and map numbers written after it
    // stand.
    mapScene_->ResetForNewGame();
    LeaveTitleMap();
    system_->runtime.playFramesLow = 0;
    system_->runtime.playFramesHigh = 0;
    mapScene_->fieldObjects[0].worldX = kOpeningX;
    mapScene_->fieldObjects[0].worldY = kOpeningY;
    play.mapId = kOpeningMap;
    play.previousMapId = kOpeningMap;
    if (!EnterField(kOpeningMap)) return false;
    g_game->SetUpNewGameCharacters();
    FadeIntoField();
    return true;
}

// Before either start loads its map: the field applies its map settings afresh, and no map
// is held.
void CTitleVuDX::LeaveTitleMap() {
    PlayState& play = mapScene_->playState;
    play.mapReloadPending = 1;
    play.mapSettingsPending = 1;
    CLoadFile(system_, mapScene_).FreeMapCells();
    system_->runtime.musicRestart = 0;
    play.textureLoadPending = 0;
}

bool CTitleVuDX::EnterField(int mapId) {
    if (!LoadScenario(mapId)) {
        // Its message has been shown once: the title takes keys again instead of trying the
        // same map every frame.
        mapScene_->ClearMenuState();
        // The screen is still covered at this point, so a fade-in is needed to show the title
        // again.
        mapScene_->playState.fadeOutRequest = 0;
        mapScene_->playState.fadeInRequest = 1;
        return false;
    }
    mapScene_->ClearMenuState();
    // The resets leave the leader mid-step; the field takes its keys from the first frame.
    field::PutAtRest(mapScene_->fieldObjects[0]);
    mapScene_->playState.currentScene = SceneId::Field;
    return true;
}

// Both starts fade in from a covered screen (the new game's reset has cleared the level).
void CTitleVuDX::FadeIntoField() {
    PlayState& play = mapScene_->playState;
    play.fadeLevel = 255;
    play.fadeOutRequest = 0;
    play.fadeInRequest = 1;
    play.titleCursor = 0;
    system_->runtime.musicFadeOutRequest = 0;
    system_->runtime.musicFadeInRequest = 1;
}

// Loads the slot under the cursor when Z is pressed in an Active list, then steps the list's
// phases. Update calls it only while the cursor is on continue.
void CTitleVuDX::UpdateSlotList() {
    MenuState& menu = mapScene_->menuState;
    PlayState& play = mapScene_->playState;
    InputState& input = system_->input;
    int32_t& phase = menu.listPhase;
    if (WindowPresent(phase)) {
        if (!ZHeld()) {
            input.buttonLatch &= ~kZLatch;
        } else if ((input.buttonLatch & kZLatch) == 0 && phase == Phase(WindowPhase::Active)) {
            // Slots run across and then down: row 3, column 1 is slot 3 * 2 + 1 = 7.
            const int slot = menu.rowCursor * kSlotColumns + menu.columnCursor;
            CLoadFile files(system_, mapScene_);
            if (slot >= 0 && slot < kSaveSlotCount &&
                files.FileExists(std::u16string(system_->runtime.programFolder) +
                                 SaveFileName(slot))) {
                play.titleSlotLoaded = 1;
                files.ApplySaveSlot(slot);
            } else {
                // An empty slot leaves the list open, since UpdateMainWindow closes it only when
                // this is 1.
                play.titleSlotLoaded = 0;
            }
            // Latched whether or not a file was found, so holding Z looks at the disk once rather
            // than every frame.
            input.buttonLatch |= kZLatch;
        }
    }
    if ((phase == Phase(WindowPhase::Closed) && ZHeld() && g_titleContinueChosen == 0) ||
        phase == Phase(WindowPhase::Opening)) {
        if (phase == Phase(WindowPhase::Closed)) PlayMenuSound();
        StepWindowOpening(phase, menu.listOpen);
    } else if (phase == Phase(WindowPhase::Opened)) {
        // The Z that opened the list is still down here. Waiting for its release keeps the same
        // press from also picking a slot.
        if (!ZHeld()) phase = Phase(WindowPhase::Active);
    } else if ((phase == Phase(WindowPhase::Active) && XHeld()) ||
               phase == Phase(WindowPhase::Closing)) {
        if (phase == Phase(WindowPhase::Active)) PlayMenuSound();
        // X backs out of the list only; the main window remains Active underneath.
        StepWindowClosing(phase, menu.listOpen);
    } else if (phase == Phase(WindowPhase::Finished) && !ZHeld() && !XHeld()) {
        // Both keys must be up before the list counts as Closed, or a held Z would reopen it
        // straight away.
        phase = Phase(WindowPhase::Closed);
    }
}

// The save was already applied when the slot was picked, so only its map remains to be loaded.
// Unlike StartNewGame, nothing is reset here, as that would discard the loaded game.
bool CTitleVuDX::ContinueFromSlot() {
    PlayState& play = mapScene_->playState;
    if (play.fadeLevel != 255 || mapScene_->menuState.subPhase != Phase(WindowPhase::Finished)) {
        return true;
    }
    LeaveTitleMap();
    g_titleContinueChosen = 0;
    play.previousMapId = play.mapId;
    if (!EnterField(play.mapId)) return false;
    g_game->RecomputeCharacters();
    FadeIntoField();
    return true;
}

// Only one window takes the direction keys: the main one while the list is Closed, the list while
// it is present. That is why both can share the vertical repeat flag.
void CTitleVuDX::MoveCursors() {
    MenuState& menu = mapScene_->menuState;
    const int32_t dirs = system_->input.directionBits;
    const bool up = (dirs & DirectionBit::Up) != 0;
    const bool down = (dirs & DirectionBit::Down) != 0;
    const bool left = (dirs & DirectionBit::Left) != 0;
    const bool right = (dirs & DirectionBit::Right) != 0;
    if (menu.subPhase == Phase(WindowPhase::Active) &&
        menu.listPhase == Phase(WindowPhase::Closed)) {
        const int step = StepKeyRepeat(menu.repeatCounters[kMainRepeat], g_titleVerticalRepeat, up,
                                       down, ZHeld());
        menu.memberCursor = WrapCursor(menu.memberCursor, step, 2);
    } else if (WindowPresent(menu.listPhase)) {
        const int row = StepKeyRepeat(menu.repeatCounters[kRowRepeat], g_titleVerticalRepeat, up,
                                      down, ZHeld());
        menu.rowCursor = WrapCursor(menu.rowCursor, row, kSlotRows);
        const int column = StepKeyRepeat(menu.repeatCounters[kColumnRepeat],
                                         g_titleHorizontalRepeat, left, right, ZHeld());
        menu.columnCursor = WrapCursor(menu.columnCursor, column, kSlotColumns);
    }
}

void CTitleVuDX::DrawWindows() {
    MenuState& menu = mapScene_->menuState;
    const int open = menu.subOpen;
    if (open > 0) {
        // The bar grows from its middle line as the window opens: at open 4 it is 3 high and 1
        // lower, at 8 it has its full height of 6.
        DrawCursorBar(468, 518 + 96 * menu.memberCursor + (8 - open) * 6 / 16, 384, open * 6 / 8);
        // Draw runs before Update in a frame, so the entry that bobs follows the cursor one frame
        // later.
        mapScene_->playState.titleCursor = menu.memberCursor;
    }
    const int listOpen = menu.listOpen;
    if (!WindowPresent(menu.listPhase) || listOpen <= 0) return;
    for (int c = 0; c < kSlotColumns; ++c) {
        for (int r = 0; r < kSlotRows; ++r) {
            // Each cell grows from its top left corner to 440 by 90, exactly the grid's spacing,
            // so the cells meet when listOpen is 8.
            DrawStyledWindow(304 + 440 * c, 90 * r, listOpen * 55, listOpen * 90 / 8);
        }
    }
    DrawCursorBar(308 + 440 * menu.columnCursor, 90 * menu.rowCursor + 5 + (8 - listOpen) * 80 / 16,
                  430, listOpen * 10);
    // The texts have fixed places and would spill out of half-grown cells, so they wait for the
    // full size.
    if (listOpen == 8) {
        CMenuVuDX view;
        view.DrawSaveSlotPlayTimes();
        view.DrawSaveSlotSummaries();
    }
}
