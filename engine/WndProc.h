// The window procedure: what each message does to the game, and the 16:9 sizing rule.
#pragma once
#include <cstdint>

#include "platform/Window.h"

intptr_t WndProc(const platform::Message& message);

// Adjusts a proposed outer window rectangle so that the client area keeps 16:9.
void KeepAspectWhileSizing(uintptr_t edge, platform::Rect* rect);

// Destroys the main window (the WM_DESTROY that follows posts the quit message).
void DestroyMainWindow();
