// Empties the platform's message queue: a test that reads the queue starts from nothing,
// whatever an earlier test in the same process left there.
#pragma once
#include "platform/Window.h"

inline void DrainPlatformMessages() {
    platform::Message leftover;
    while (platform::TakeMessage(leftover)) {
    }
}
