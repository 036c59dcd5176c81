// CDungeon: the settings of each map that the map files do not hold (music, random
// encounters, the battle backdrop), applied once after a map change.
#pragma once

class System;
class MapSceneEntity;

class CDungeon {
public:
    // Copies the System and game-state pointers from g_game.
    CDungeon();
    virtual ~CDungeon() = default;

    // Sets encounters, backdrop and music for a map in the table and ends the map change;
    // any other map changes nothing (the change stays pending).
    void ApplyMapSettings(int mapNumber);
    // Starts the new track from its beginning when it changed or a restart is forced,
    // then fades the screen in and gives control back. True when it rewound.
    bool ChangeMusic(int track);

private:
    System* system_;
    MapSceneEntity* mapScene_;
};
