/*
 * Looks up a map number in a fixed table and writes its encounter, backdrop and music settings
 * into the shared play and runtime state. ApplyMapSettings records the old and new track before
 * calling ChangeMusic, which compares the two to decide on a rewind.
 */
#include "field/CDungeon.h"

#include "engine/Game.h"
#include "engine/System.h"
#include "engine/audio/COggVStm.h"
#include "state/MapSceneEntity.h"

namespace {

struct MapSettings {
    int map;
    int encounters;
    int backdrop;
    int track;
};

constexpr MapSettings kMaps[] = {
    {900, 1, 1, 5},  {906, 1, 1, 5},  {917, 1, 1, 5},  {901, 0, 0, 6},
    {902, 0, 0, 6},  {903, 0, 0, 6},  {904, 0, 0, 6},  {905, 0, 0, 6},
    {907, 0, 0, 6},  {910, 1, 2, 11}, {911, 1, 2, 11}, {912, 1, 2, 11},
    {913, 1, 2, 11}, {914, 1, 3, 11}, {915, 1, 3, 11}, {916, 1, 3, 11},
};

}  // namespace

CDungeon::CDungeon() : system_(g_game->system), mapScene_(g_game->mapScene) {}

void CDungeon::ApplyMapSettings(int mapNumber) {
    for (const MapSettings& row : kMaps) {
        if (row.map != mapNumber) continue;
        PlayState& play = *mapScene_->GetPlayState();
        RuntimeState& rt = *system_->GetRuntimeState();
        play.encountersEnabled = row.encounters;
        play.battleBackdrop = row.backdrop;
        // The old track must be saved before it is overwritten. Going from map 900 to 906 gives 5
        // and 5, so no rewind; 900 to 901 gives 5 and 6, so track 6 is rewound.
        rt.previousMusic = rt.currentMusic;
        rt.currentMusic = row.track;
        ChangeMusic(row.track);
        play.mapSettingsPending = 0;
        return;
    }
}

bool CDungeon::ChangeMusic(int track) {
    RuntimeState& rt = *system_->GetRuntimeState();
    PlayState& play = *mapScene_->GetPlayState();
    const bool rewind = rt.currentMusic != rt.previousMusic || rt.musicRestart == 1;
    if (rewind) RewindMusicTrack(track);
    // A forced restart serves one call only. The fade-in and the return of control below happen
    // whether or not the track was rewound.
    rt.musicRestart = 0;
    play.fadeOutRequest = 0;
    play.fadeInRequest = 1;
    play.playerControlEnabled = 1;
    return rewind;
}
