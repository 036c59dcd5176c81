// Scene frames whose screens are not built yet: each moves to its own file when it lands.
#include "engine/Game.h"

void Game::CardFrame() {}
