/*
 * A view keeps the pointers read from g_game at construction, so g_game must exist before then.
 */
#include "field/menu/CMenuVuDX.h"

#include "engine/Game.h"

CMenuVuDX::CMenuVuDX()
    : system_(g_game->system),
      mapScene_(g_game->mapScene),
      battleScene_(g_game->battleScene),
      graphics_(g_game->graphics),
      input_(g_game->input),
      audio_(g_game->audio) {}

CMenuVuDX::~CMenuVuDX() = default;
