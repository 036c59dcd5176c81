/*
 * Turns platform messages into changes to the game's settings and main window. Closing runs as a
 * chain: a close command posts Close, Close destroys the window, and the Destroy step posts Quit.
 * Activation and full-screen commands write to the System record reached through g_game. A sizing
 * rectangle is corrected to a 16:9 client area before the window takes it.
 */
#include "engine/WndProc.h"

#include "engine/Game.h"
#include "engine/Program.h"
#include "engine/System.h"

void KeepAspectWhileSizing(uintptr_t edge, platform::Rect* rect) {
    const platform::FrameMetrics m = platform::GetFrameMetrics();
    // The ratio applies to the client area, so borders and caption come off first and are added
    // back to the result. With fw 16 and fh 39, an outer width of 976 gives a client width of 960
    // and an outer height of 540 + 39 = 579.
    const double fw = 4.0 * m.cxFrame;
    const double fh = m.cyCaption + 4.0 * m.cyFrame;
    const double cw = (rect->right - rect->left) - fw;
    const double ch = (rect->bottom - rect->top) - fh;
    const bool tooTall = cw / ch < 16.0 / 9.0;  // the height is too large for 16:9
    const auto heightFromWidth = [&] { return static_cast<int32_t>(cw * 0.5625 + fh); };
    const auto widthFromHeight = [&] { return static_cast<int32_t>(ch * 16.0 / 9.0 + fw); };
    switch (edge) {
        case 1:  // left
        case 2:  // right
            rect->bottom = rect->top + heightFromWidth();
            break;
        case 3:  // top
        case 6:  // bottom
            rect->right = rect->left + static_cast<int32_t>(ch * 1.7777777777777777 + fw);
            break;
        // At a corner the opposite corner stays put and the dimension too small for 16:9 grows. An
        // 800 by 600 client is too tall, so it keeps its height and widens to about 1066.
        case 4:  // top-left
            if (tooTall) rect->left = rect->right - widthFromHeight();
            else rect->top = rect->bottom - heightFromWidth();
            break;
        case 5:  // top-right
            if (tooTall) rect->right = rect->left + widthFromHeight();
            else rect->top = rect->bottom - heightFromWidth();
            break;
        case 7:  // bottom-left
            if (tooTall) rect->left = rect->right - widthFromHeight();
            else rect->bottom = rect->top + heightFromWidth();
            break;
        case 8:  // bottom-right
            if (tooTall) rect->right = rect->left + widthFromHeight();
            else rect->bottom = rect->top + heightFromWidth();
            break;
        default: break;
    }
}

void DestroyMainWindow() {
    // Without an existing window this returns early, so no Quit is posted.
    if (g_mainWindow == nullptr || !g_mainWindow->Exists()) return;
    g_mainWindow->Destroy();
    g_instanceLock.ClearWindowMark();
    WndProc({platform::MessageKind::Destroy, 0, {}});
}

intptr_t WndProc(const platform::Message& message) {
    using platform::MessageKind;
    // Null while there is no game; the cases that write settings test for it.
    System* system = g_game != nullptr ? g_game->system : nullptr;
    switch (message.kind) {
        case MessageKind::Destroy:
            platform::PostMessage({MessageKind::Quit, 0, {}});
            return 0;
        case MessageKind::Close:
            platform::ShowCursor(true);
            DestroyMainWindow();
            return 0;
        case MessageKind::Activate:
            if (system != nullptr) system->runtime.windowActive = message.wParam != 0 ? 1 : 0;
            return 0;
        case MessageKind::Command:
            if ((message.wParam & 0xFFFF) == platform::kCommandClose) {
                platform::PostMessage({MessageKind::Close, 0, {}});
            } else if ((message.wParam & 0xFFFF) == platform::kCommandToggleFullScreen &&
                       system != nullptr) {
                system->screen.fullScreen = system->screen.fullScreen == 0 ? 1 : 0;
            }
            return 0;
        case MessageKind::Sizing: {
            platform::Rect rect = message.rect;
            KeepAspectWhileSizing(message.wParam, &rect);
            if (g_mainWindow != nullptr) g_mainWindow->SetRect(rect);
            return 0;
        }
        default: return 0;
    }
}
