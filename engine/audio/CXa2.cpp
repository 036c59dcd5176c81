#include "engine/audio/CXa2.h"

void CXa2::SetMusicVolume(float) {}
