// CDx_Gr: the sprite renderer over the window's GPU context.
#pragma once
#include <cstdint>

#include "platform/GpuContext.h"

class System;
class MapSceneEntity;

class CDx_Gr {
public:
    virtual ~CDx_Gr() = default;
    // Copies the System and game-state pointers in.
    void Init(System* system, MapSceneEntity* mapScene);
    // Negative on failure, 1 on success.
    int CreateDevice();
    bool ReleaseAll();
    void ClearPointers();
    // Draws the batch and presents.
    int Render();
    // 0 when the device is fine (or was re-created), else the failing reason.
    int CheckDeviceLost();

private:
    System* system_ = nullptr;
    MapSceneEntity* mapScene_ = nullptr;
    platform::GpuContext context_;
};
