// CTitleVuDX: the title scene's view: the loading picture, the scrolling background with
// the logo and its two entries, the main window and the save-slot list.
#pragma once
#include "field/windows/Menu.h"

class CXa2;
class System;
class MapSceneEntity;

class CTitleVuDX : public Menu {
public:
    // Copies the audio engine, System and the game-state record from Game.
    CTitleVuDX();
    ~CTitleVuDX() override;

    // Title logic, the windows and their cursors.
    void Update();
    // The background, logo and entries, or the loading picture.
    void Draw();

private:
    void UpdateMainWindow();
    bool StartNewGame();
    void LeaveTitleMap();
    bool EnterField(int mapId);
    void FadeIntoField();
    void UpdateSlotList();
    bool ContinueFromSlot();
    void MoveCursors();
    void DrawWindows();
    bool ZHeld() const;
    bool XHeld() const;
    void PlayMenuSound();

    CXa2* audio_;
    System* system_;
    MapSceneEntity* mapScene_;
};

// The picture of texture slot 3 over the whole screen (the picture card draws it too).
void DrawFullScreenCard();
