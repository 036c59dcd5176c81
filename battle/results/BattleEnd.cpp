// CObjectVuDXBtl40, the end of a battle: after the results dialogue and a fade-out, back to
// the field with the field's music, or, after a defeat or escape, to the title (the scripted
// battle goes back to the field so its story event can react); and the party's status lines.
#include <algorithm>
#include <cstdio>
#include <iterator>

#include "battle/BattleSceneEntity.h"
#include "battle/results/CObjectVuDXBtl40.h"
#include "engine/System.h"
#include "engine/audio/COggVStm.h"
#include "field/events/CEvent001.h"
#include "state/CLoadFile.h"
#include "state/MapSceneEntity.h"

namespace {

constexpr int32_t kDialogueDone = 8;
constexpr int32_t kScriptedFormation = 80;
constexpr int kStatusLineLength = 14;

// The records of what this battle taught, cleared for the next one.
void ClearBattleNotes(PlayState& play) {
    std::fill(std::begin(play.levelUpFlags), std::end(play.levelUpFlags), 0);
    std::fill(std::begin(play.dropFlags), std::end(play.dropFlags), 0);
    std::fill(std::begin(play.learnedFlag), std::end(play.learnedFlag), 0);
    std::fill(std::begin(play.learnedCount), std::end(play.learnedCount), 0);
    std::fill(std::begin(play.learnStartIndex), std::end(play.learnStartIndex), 0);
    for (auto& list : play.learnedList) std::fill(std::begin(list), std::end(list), 0);
}

void WriteLine(char16_t* line, const char* label, int32_t value, int32_t maximum) {
    char text[kStatusLineWidth];
    std::snprintf(text, sizeof(text), "%s %5d/%5d", label, value, maximum);
    int k = 0;
    for (; text[k] != '\0'; ++k) line[k] = static_cast<char16_t>(text[k]);
    line[k] = u'\0';
}

void WriteBlankLine(char16_t* line) {
    std::fill(line, line + kStatusLineLength, u' ');
    line[kStatusLineLength] = u'\0';
}

}  // namespace

void CObjectVuDXBtl40::StepBattleEnd() {
    MapSceneEntity& scene = *mapScene_;
    PlayState& play = scene.playState;
    if (scene.menuState.targetPhase != kDialogueDone) return;
    play.fadeOutRequest = 1;
    play.fadeInRequest = 0;
    if (play.fadeLevel != 255) return;

    const bool lost = battleScene_->defeated == 1 || play.battleEscaped == 1;
    RuntimeState& rt = *system_->GetRuntimeState();
    battleScene_->Reset();
    if (lost && play.formationId != kScriptedFormation) {
        // Game over: the map is left behind and the game goes back to the title.
        play.mapReloadPending = 1;
        play.mapSettingsPending = 1;
        CLoadFile(system_, mapScene_).FreeMapCells();
        rt.currentMusic = 0;
        rt.musicRestart = 0;
        scene.ResetToTitle();
        CEvent001::ClearLatches();
        play.mapId = play.previousMapId = 0;
        play.currentScene = SceneId::Title;
        play.scriptedBattleLost = 0;
    } else {
        scene.ClearMenuState();
        play.battleSetUpDone = 0;
        play.turnInProgress = 0;
        play.battleEscaped = 0;
        ClearBattleNotes(play);
        play.resultsLastPage = 1;
        // The field's track comes back where it was, unless a restart was asked for.
        rt.previousMusic = rt.fieldMusic;
        rt.currentMusic = rt.fieldMusic;
        if (rt.musicRestart == 1) RewindMusicTrack(rt.fieldMusic);
        play.scriptedBattleDone = 1;
        play.currentScene = SceneId::Field;
        rt.musicRestart = 0;
        rt.musicFadeOutRequest = 0;
        rt.musicFadeInRequest = 1;
        if (lost) {
            play.battleEscaped = 1;
            play.scriptedBattleLost = 1;
        }
    }
    // The next scene fades in from a covered screen.
    play.fadeLevel = 255;
    play.fadeOutRequest = 0;
    play.fadeInRequest = 1;
}

void CObjectVuDXBtl40::WriteStatusLines() {
    PlayState& play = *mapScene_->GetPlayState();
    const int members = std::clamp(play.partySize, 0, kPartySlots);
    for (int s = 0; s < members; ++s) {
        const PartyBattler& b = battleScene_->party[s];
        const int32_t id = play.partyMembers[s];
        char16_t(*lines)[kStatusLineWidth] = &play.battleStatusLines[3 * s + 1];
        if (id < 0 || id >= kCharacterCount || play.absentFlags[id] != 0) {
            for (int k = 0; k < 3; ++k) WriteBlankLine(lines[k]);
            continue;
        }
        WriteLine(lines[0], "HP", b.hp, b.maxHp);
        WriteLine(lines[1], "EN", b.en, b.maxEn);
        WriteLine(lines[2], "MP", b.mp, b.maxMp);
    }
}
