/*
 * The constructor reads g_game, which must already hold the three pointers.
 */
#include "battle/flow/CObjectVuDXBtl.h"

#include "engine/Game.h"

CObjectVuDXBtl::CObjectVuDXBtl()
    : system_(g_game->system), mapScene_(g_game->mapScene), battleScene_(g_game->battleScene) {}
