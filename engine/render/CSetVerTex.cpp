/*
 * Forwards each sprite to the renderer taken from g_game, which must exist before construction.
 */
#include "engine/render/CSetVerTex.h"

#include "engine/Game.h"
#include "engine/render/CDx_Gr.h"

CSetVerTex::CSetVerTex()
    : renderer_(g_game->graphics), system_(g_game->system), mapScene_(g_game->mapScene) {}

int CSetVerTex::Submit(const SpriteRecord* sprite) {
    renderer_->DrawSprite(sprite);
    return 1;
}
