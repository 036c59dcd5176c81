#include "engine/render/CDx_Gr.h"

#include "engine/Program.h"
#include "engine/System.h"

void CDx_Gr::Init(System* system, MapSceneEntity* mapScene) {
    system_ = system;
    mapScene_ = mapScene;
}

int CDx_Gr::CreateDevice() {
    if (g_mainWindow == nullptr) return -1;
    return context_.Create(*g_mainWindow, system_->screen.vsync != 0) ? 1 : -1;
}

bool CDx_Gr::ReleaseAll() {
    context_.Destroy();
    return true;
}

void CDx_Gr::ClearPointers() {}

int CDx_Gr::Render() {
    context_.Clear();
    context_.Present();
    return 0;
}

int CDx_Gr::CheckDeviceLost() { return 0; }
