// CMenuVuDX: the field-menu view. The field frame, the picture card, the field events, the
// battle menu and the title build one on the stack for each use.
#pragma once
#include "field/Menu.h"

class System;
class MapSceneEntity;
class BattleSceneEntity;
class CDx_Gr;
class CXi;
class CXa2;

class CMenuVuDX : public Menu {
public:
    // Copies Game's six members.
    CMenuVuDX();
    ~CMenuVuDX() override;

    // The save-slot list's contents, once per frame while its window is fully open: the play
    // time of every slot that has a file, then the labels and the saved parties' faces.
    void DrawSaveSlotPlayTimes();
    // 0 when an existing save file could not be read (the later slots wait for the next
    // frame), else 1.
    int DrawSaveSlotSummaries();

protected:
    System* system_ = nullptr;
    MapSceneEntity* mapScene_ = nullptr;
    BattleSceneEntity* battleScene_ = nullptr;
    CDx_Gr* graphics_ = nullptr;
    CXi* input_ = nullptr;
    CXa2* audio_ = nullptr;
};
