// CSetVerTex: the view through which drawing code hands sprites to the renderer.
#pragma once
#include "engine/render/SpriteRecord.h"

class CDx_Gr;
class System;
class MapSceneEntity;

class CSetVerTex {
public:
    // Copies the renderer, System and game-state pointers from g_game.
    CSetVerTex();
    virtual ~CSetVerTex() = default;

    // CDx_Gr::DrawSprite on the renderer. Always 1.
    int Submit(const SpriteRecord* sprite);

private:
    CDx_Gr* renderer_;
    System* system_;
    MapSceneEntity* mapScene_;
};
