/*
 * Turns SDL events into queued messages and a table of held keys. PumpEvents feeds both,
 * TakeMessage hands messages out oldest first, and the key functions read the table without
 * touching the queue. Queue, keys and last known client size are shared by the whole process, not
 * kept per Window. Sizes passed in and out as rectangles include an assumed frame, which is added
 * or removed around the client size SDL works with.
 */
#include "platform/Window.h"

#include <SDL.h>

#include <array>
#include <cstdlib>

#include "platform/Text.h"

namespace platform {
namespace {

// The frame sizes the layer reports: those of a common desktop theme. The window
// manager draws the real frame; the game only needs consistent numbers.
constexpr FrameMetrics kFrameMetrics{4, 4, 23};

// A small ring of waiting messages (the game takes one per frame).
constexpr size_t kQueueSize = 64;
// Waiting messages start at g_head and run for g_count entries, wrapping past the end of the
// array.
std::array<Message, kQueueSize> g_queue;
size_t g_head = 0;
size_t g_count = 0;

std::array<uint8_t, 256> g_keys{};
// Set on each press and cleared by WasKeyDown, not by the release, so short taps survive until
// they are asked for.
std::array<uint8_t, 256> g_pressedSincePoll{};
// The client size last reported or requested; OnResized compares against it to drop repeats and to
// tell which edge moved.
int g_lastClientWidth = 0;
int g_lastClientHeight = 0;

// Windows virtual-key codes of the keys the game and its menus can see.
int VirtualKeyFromSdl(SDL_Keycode key) {
    if (key >= SDLK_a && key <= SDLK_z) return 'A' + (key - SDLK_a);
    if (key >= SDLK_0 && key <= SDLK_9) return '0' + (key - SDLK_0);
    if (key >= SDLK_F1 && key <= SDLK_F12) return 0x70 + (key - SDLK_F1);
    switch (key) {
        case SDLK_BACKSPACE: return 0x08;
        case SDLK_TAB: return 0x09;
        case SDLK_RETURN: case SDLK_KP_ENTER: return 0x0D;
        case SDLK_LSHIFT: case SDLK_RSHIFT: return 0x10;
        case SDLK_LCTRL: case SDLK_RCTRL: return 0x11;
        case SDLK_LALT: case SDLK_RALT: return 0x12;
        case SDLK_ESCAPE: return 0x1B;
        case SDLK_SPACE: return 0x20;
        case SDLK_LEFT: return 0x25;
        case SDLK_UP: return 0x26;
        case SDLK_RIGHT: return 0x27;
        case SDLK_DOWN: return 0x28;
        default: return -1;
    }
}

void Enqueue(const Message& message) {
    if (g_count == kQueueSize) return;  // a flooded queue drops the newest, as Windows does
    g_queue[(g_head + g_count) % kQueueSize] = message;
    ++g_count;
}

void OnKey(const SDL_KeyboardEvent& key) {
    const int vk = VirtualKeyFromSdl(key.keysym.sym);
    const bool down = key.type == SDL_KEYDOWN;
    if (vk >= 0) InjectKey(vk, down);
    // Auto-repeat still refreshes the key table above but must not queue a command again, or
    // holding Alt+Enter would keep flipping the mode.
    if (!down || key.repeat) return;
    // The two accelerators: Esc closes, Alt+Enter flips the stored full-screen flag.
    if (vk == 0x1B) Enqueue({MessageKind::Command, kCommandClose, {}});
    if (vk == 0x0D && (key.keysym.mod & KMOD_ALT)) {
        Enqueue({MessageKind::Command, kCommandToggleFullScreen, {}});
    }
}

// A resize proposed by the host, as the sizing message of the edge that moved.
void OnResized(int width, int height) {
    if (width == g_lastClientWidth && height == g_lastClientHeight) return;
    uintptr_t edge = 8;  // both changed: the bottom-right corner
    // At most one of these two tests holds, because an unchanged size has already returned. Going
    // from 640 x 480 to 800 x 480 gives edge 2, the right side; a change of height alone gives 6,
    // the bottom.
    if (height == g_lastClientHeight) edge = 2;
    if (width == g_lastClientWidth) edge = 6;
    // Only the size matters here, so the corner is 0, 0. A client of 800 x 480 becomes 816 x 519:
    // 16 for the frame each way, plus 23 for the caption.
    const Rect rect{0, 0, width + 4 * kFrameMetrics.cxFrame,
                    height + 4 * kFrameMetrics.cyFrame + kFrameMetrics.cyCaption};
    g_lastClientWidth = width;
    g_lastClientHeight = height;
    Enqueue({MessageKind::Sizing, edge, rect});
}

void OnWindowEvent(const SDL_WindowEvent& event) {
    switch (event.event) {
        case SDL_WINDOWEVENT_CLOSE: Enqueue({MessageKind::Close, 0, {}}); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Enqueue({MessageKind::Activate, 1, {}}); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Enqueue({MessageKind::Activate, 0, {}}); break;
        case SDL_WINDOWEVENT_RESIZED: OnResized(event.data1, event.data2); break;
        default: break;
    }
}

}  // namespace

FrameMetrics GetFrameMetrics() { return kFrameMetrics; }

bool Window::Create(std::u16string_view title, std::u16string_view className, int width,
                    int height) {
    const std::string wmClass = ToUtf8(className);
    // The class name has to be in place before video starts, as SDL's X11 driver reads it during
    // initialisation.
    setenv("SDL_VIDEO_X11_WMCLASS", wmClass.c_str(), 1);
    SDL_SetHint(SDL_HINT_APP_NAME, wmClass.c_str());
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) return false;

    // The renderer asks for OpenGL 3.3 core on this window.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);

    // The reverse of the sum in OnResized: an outer 656 x 519 leaves a client of 640 x 480.
    clientWidth_ = width - 4 * kFrameMetrics.cxFrame;
    clientHeight_ = height - 4 * kFrameMetrics.cyFrame - kFrameMetrics.cyCaption;
    const std::string utf8Title = ToUtf8(title);
    window_ = SDL_CreateWindow(utf8Title.c_str(), SDL_WINDOWPOS_UNDEFINED,
                               SDL_WINDOWPOS_UNDEFINED, clientWidth_, clientHeight_,
                               SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_HIDDEN);
    // Seeds the comparison in OnResized, so an event that merely repeats the starting size queues
    // nothing.
    g_lastClientWidth = clientWidth_;
    g_lastClientHeight = clientHeight_;
    return window_ != nullptr;
}

void Window::Show() {
    if (window_ != nullptr) SDL_ShowWindow(window_);
}

void Window::Destroy() {
    if (window_ == nullptr) return;
    SDL_DestroyWindow(window_);
    window_ = nullptr;
}

bool Window::GetRect(Rect& rect) const {
    if (window_ == nullptr) return false;
    int x = 0, y = 0, w = 0, h = 0;
    SDL_GetWindowPosition(window_, &x, &y);
    SDL_GetWindowSize(window_, &w, &h);
    // SDL's position is used as the outer corner unchanged; the frame is added to the size only,
    // matching what SetRect takes off.
    rect = {x, y, x + w + 4 * kFrameMetrics.cxFrame,
            y + h + 4 * kFrameMetrics.cyFrame + kFrameMetrics.cyCaption};
    return true;
}

void Window::SetRect(const Rect& rect) {
    if (window_ == nullptr) return;
    const int w = rect.right - rect.left - 4 * kFrameMetrics.cxFrame;
    const int h = rect.bottom - rect.top - 4 * kFrameMetrics.cyFrame - kFrameMetrics.cyCaption;
    // A rectangle no larger than the frame leaves no client area and is ignored; an outer width of
    // 16 gives w = 0.
    if (w <= 0 || h <= 0) return;
    // Recorded before the request so that a resize event echoing this size is not queued as a new
    // sizing message, which could set off another SetRect.
    g_lastClientWidth = w;
    g_lastClientHeight = h;
    SDL_SetWindowSize(window_, w, h);
}

void Window::GetClientSize(int& width, int& height) const {
    // The size computed in Create serves as the answer while there is no window; otherwise the
    // drawable size replaces it.
    width = clientWidth_;
    height = clientHeight_;
    if (window_ != nullptr) SDL_GL_GetDrawableSize(window_, &width, &height);
}

void PumpEvents() {
    if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        switch (event.type) {
            case SDL_KEYDOWN:
            case SDL_KEYUP: OnKey(event.key); break;
            case SDL_WINDOWEVENT: OnWindowEvent(event.window); break;
            case SDL_QUIT: Enqueue({MessageKind::Close, 0, {}}); break;
            default: break;
        }
    }
}

bool TakeMessage(Message& message) {
    if (g_count == 0) return false;
    message = g_queue[g_head];
    // Wraps from 63 back to 0. The slot keeps its old content, since g_count alone decides what is
    // waiting.
    g_head = (g_head + 1) % kQueueSize;
    --g_count;
    return true;
}

void PostMessage(const Message& message) { Enqueue(message); }

bool IsKeyDown(int virtualKey) {
    return virtualKey >= 0 && virtualKey < 256 && g_keys[static_cast<size_t>(virtualKey)] != 0;
}

bool WasKeyDown(int virtualKey) {
    if (virtualKey < 0 || virtualKey >= 256) return false;
    const auto key = static_cast<size_t>(virtualKey);
    // A key pressed and released within one PumpEvents has g_keys at 0 but its press mark at 1, so
    // the first call returns true and the next false.
    const bool down = g_keys[key] != 0 || g_pressedSincePoll[key] != 0;
    g_pressedSincePoll[key] = 0;
    return down;
}

void InjectKey(int virtualKey, bool down) {
    if (virtualKey < 0 || virtualKey >= 256) return;
    g_keys[static_cast<size_t>(virtualKey)] = down;
    if (down) g_pressedSincePoll[static_cast<size_t>(virtualKey)] = 1;
}

void ClearKeys() {
    // Both tables are cleared, or a press made earlier would still show up in the next WasKeyDown.
    g_keys.fill(0);
    g_pressedSincePoll.fill(0);
}

void ShowCursor(bool show) {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) SDL_ShowCursor(show ? SDL_ENABLE : SDL_DISABLE);
}

}  // namespace platform
