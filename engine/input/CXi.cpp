#include "engine/input/CXi.h"

void CXi::Update() {}
