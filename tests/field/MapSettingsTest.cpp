/*
 * Checks what a map number sets through ApplyMapSettings (music track, encounters, battle
 * backdrop) and when ChangeMusic rewinds. The fields are set by hand before each call, so one game
 * serves all the cases in a loop.
 */
#include <gtest/gtest.h>

#include "engine/System.h"
#include "field/CDungeon.h"
#include "field/FieldFixture.h"

namespace {

using MapSettings = FieldTest;

TEST_F(MapSettings, MusicEncountersAndBackdropPerMap) {
    struct Case {
        const char* name;
        int playing, restart, map;
        int track, encounters, backdrop, pending;
    };
    const Case cases[] = {
        {"906 to 910: track 11 from its beginning", 5, 0, 910, 11, 1, 2, 0},
        {"913 to 914: track 11 plays on", 11, 0, 914, 11, 1, 3, 0},
        {"901 to 902", 6, 0, 902, 6, 0, 0, 0},
        {"forced restart of the same track", 6, 1, 905, 6, 0, 0, 0},
        {"908 is not in the table", 11, 0, 908, 11, 7, 7, 1},
    };
    for (const Case& c : cases) {
        RuntimeState& rt = system().runtime;
        rt.currentMusic = c.playing;
        rt.musicRestart = c.restart;
        // 7 is none of the values expected from a map in the table, so a 7 afterwards shows that
        // the field was not touched, as for 908.
        play().encountersEnabled = play().battleBackdrop = 7;
        play().mapSettingsPending = 1;
        play().fadeInRequest = 0;
        play().playerControlEnabled = 0;
        CDungeon().ApplyMapSettings(c.map);
        EXPECT_EQ(rt.currentMusic, c.track) << c.name;
        EXPECT_EQ(play().encountersEnabled, c.encounters) << c.name;
        EXPECT_EQ(play().battleBackdrop, c.backdrop) << c.name;
        EXPECT_EQ(play().mapSettingsPending, c.pending) << c.name;
        // Fade-in and player control are switched on exactly when the settings were applied. For
        // 908 the request stays pending and both stay 0.
        EXPECT_EQ(play().fadeInRequest, 1 - c.pending) << c.name;
        EXPECT_EQ(play().playerControlEnabled, 1 - c.pending) << c.name;
        if (c.pending == 0) {
            EXPECT_EQ(rt.musicRestart, 0) << c.name;
        }
    }
}

TEST_F(MapSettings, RewindsOnlyANewOrForcedTrack) {
    RuntimeState& rt = system().runtime;
    struct Case {
        int previous, current, restart;
        bool rewinds;
    };
    // A track rewinds if it differs from the previous one or if a restart is forced. Track 11
    // after 11 without the flag plays on.
    for (const Case& c : {Case{5, 11, 0, true}, Case{11, 11, 0, false}, Case{11, 11, 1, true}}) {
        rt.previousMusic = c.previous;
        rt.currentMusic = c.current;
        rt.musicRestart = c.restart;
        EXPECT_EQ(CDungeon().ChangeMusic(c.current), c.rewinds);
    }
}

}  // namespace
