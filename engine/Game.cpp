/*
 * Builds and tears down the subsystem objects that the rest of the program reaches through one
 * global pointer, and steps the music and screen fades. Each fade is a small state machine driven
 * by request fields in the shared records: a caller sets a request, then calls the update once per
 * frame until the request clears or the level arrives.
 */
#include "engine/Game.h"

// Upward, on purpose: Game creates the battle record at start-up and keeps it for the run.
#include "battle/BattleSceneEntity.h"
#include "engine/System.h"
#include "engine/audio/CXa2.h"
#include "engine/input/CXi.h"
#include "engine/render/CDx_Gr.h"
#include "state/MapSceneEntity.h"

Game* g_game = nullptr;

Game::Game() {
    system = new System();
    mapScene = new MapSceneEntity();
    battleScene = new BattleSceneEntity();
    graphics = new CDx_Gr();
    input = new CXi();
    audio = new CXa2();
}

Game::~Game() = default;

// Each pointer is nulled after its delete, so a second call deletes only null pointers and does
// nothing.
int Game::ReleaseMembers() {
    delete audio;
    audio = nullptr;
    delete input;
    input = nullptr;
    delete graphics;
    graphics = nullptr;
    delete battleScene;
    battleScene = nullptr;
    delete mapScene;
    mapScene = nullptr;
    delete system;
    system = nullptr;
    return 1;
}

int Game::Present() {
    graphics->Render();
    return 1;
}

namespace {
// The opening frame of each music fade (the fade is a per-run operation).
bool g_fadeOutOpening = true;
bool g_fadeInOpening = true;
}  // namespace

int Game::UpdateMusicFade() {
    RuntimeState& rt = system->runtime;
    // Without audible music the steps still count down and the requests still clear; only the
    // volume call is dropped.
    const bool audible = (rt.soundMode == static_cast<int32_t>(SoundMode::Wave) ||
                          rt.soundMode == static_cast<int32_t>(SoundMode::Ogg)) &&
                         rt.audioUnavailable == 0;
    auto setVolume = [&](double volume) {
        if (audible) audio->SetMusicVolume(static_cast<float>(volume));
    };
    // Volumes under 100 would give a step of 0 and a division by zero below; with 500 the count is
    // 0 and a fade ends in its first frame. Volume 5000 gives step 50 and count 100.
    const int32_t step = rt.musicVolume < 100 ? kVolumePerStep : rt.musicVolume / 100;
    const int32_t count = rt.musicVolume / step;

    if (rt.musicFadeOutRequest != 0) {
        if (g_fadeOutOpening) {
            rt.musicFadeStep = count;
            g_fadeOutOpening = false;
        }
        if (rt.musicFadeStep > 0) {
            setVolume(rt.musicFadeStep * step * 0.0001);
            rt.musicFadeStep -= 1;
        } else {
            rt.musicFadeStep = 0;
            rt.musicFadeOutRequest = 0;
            setVolume(0.0);
            g_fadeOutOpening = true;
        }
    }
    if (rt.musicFadeInRequest != 0) {
        if (g_fadeInOpening) {
            rt.musicFadeStep = 0;
            g_fadeInOpening = false;
        }
        if (rt.musicFadeStep < count) {
            setVolume(rt.musicFadeStep * step * 0.0001);
            rt.musicFadeStep += 1;
        } else {
            rt.musicFadeStep = 0;
            rt.musicFadeInRequest = 0;
            // Sets the exact volume, since count * step can fall short of it: 550 gives 5 * 110,
            // but 1999 gives 19 * 105 = 1995.
            setVolume(rt.musicVolume * 0.0001);
            g_fadeInOpening = true;
        }
    }
    return 1;
}

int Game::UpdateScreenFade() {
    PlayState& play = *mapScene->GetPlayState();
    if (play.fadeOutRequest != 0) {
        // From 0, black-out level 255 takes 51 frames; the request stays set afterwards.
        play.fadeLevel = static_cast<uint8_t>(play.fadeLevel + 5 > 255 ? 255 : play.fadeLevel + 5);
    }
    if (play.fadeInRequest != 0) {
        if (play.fadeLevel > 0) {
            play.fadeLevel = static_cast<uint8_t>(play.fadeLevel < 5 ? 0 : play.fadeLevel - 5);
            return 1;
        }
        // Reached one frame after the level hits 0, and clears both requests together.
        play.fadeOutRequest = 0;
        play.fadeInRequest = 0;
    }
    return 1;
}
