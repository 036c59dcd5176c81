// CReSur: fills the picture slots: the staged start-up load (one step per call), the
// changed map and common pictures, and the leader's field sheet in slot 184.
#pragma once

class CDx_Gr;
class System;
class MapSceneEntity;

class CReSur {
public:
    // Copies the renderer, System and game-state pointers from g_game.
    CReSur();
    virtual ~CReSur() = default;

    // Kind 0: one step of the staged load (while it is pending); 2: the changed map
    // pictures; 3: the changed common pictures. Ends with the leader's sheet. False when
    // a picture failed (the step then runs again on the next call).
    bool Reload(int kind);
    // The leader's field sheet into slot 184. Decodes only when the sheet changed.
    bool ReloadLeaderSprite();

    static constexpr int kStagedSteps = 96;  // the 97th call finishes the load

    // The staged load's step counter (it lives for the whole run).
    static int StagedStep();
    // Tests start the staged load and the leader's sheet afresh.
    static void ResetForTest();

private:
    bool LoadStagedSlots(int first, int last);
    bool ReloadChanged(int first, int last);
    bool LoadSlot(int slot);

    CDx_Gr* renderer_;
    System* system_;
    MapSceneEntity* mapScene_;
};
