#include "engine/System.h"

#include <cstring>

#include "platform/Text.h"

System::System() {
    // Every field starts at zero (member initialisers); the defaults follow.
    const uint8_t head[5] = {0, 1, 0, 1, 1};
    std::memcpy(settings.bytes0to4, head, sizeof(head));
    settings.bytes5to8 = 1e-6f;
    settings.bytes9to12 = 0.0f;
    const uint8_t tail[11] = {1, 0, 0, 1, 1, 0, 1, 0, 1, 1, 1};
    std::memcpy(settings.bytes13to23, tail, sizeof(tail));
    platform::CopyText(dataFolder, kDataFolderCapacity, u"data\\");

    screen.clientWidth = 1280;
    screen.clientHeight = 720;
    screen.viewWidth = 1248;
    screen.viewHeight = 720;
    screen.menuSnapshotPointer = screen.menuSnapshot;
    screen.windowRect = {0, 0, 1280, 720};

    input.padButtonMapPointer = input.padButtonMap;
    // Without "Game.ini" pad buttons A, B, X, Y act as Z, X, A, S: with all four on A (a
    // zeroed map) one press would confirm, cancel and open the menu at once.
    for (uint8_t i = 0; i < 4; ++i) input.padButtonMap[i] = i;

    runtime.texelBias = 1e-6f;
    runtime.musicRestart = 1;
    runtime.windowActive = 1;
}
