// The main window and its messages: one SDL window whose events become at most one
// translated message per frame, while the key state is brought up to date every frame.
#pragma once
#include <cstdint>
#include <string_view>

struct SDL_Window;

namespace platform {

struct Rect {
    int32_t left;
    int32_t top;
    int32_t right;
    int32_t bottom;
};

// The messages the loop sees, named as the game's window procedure knows them.
enum class MessageKind {
    None,
    Quit,       // the window is gone: the loop ends (wParam is the exit code)
    Close,      // close box, or the close command
    Destroy,    // the window was destroyed
    Activate,   // wParam 1 active, 0 inactive
    Command,    // wParam: accelerator command (Esc 40, Alt+Enter 50)
    Sizing,     // wParam: edge 1..8; rect: the proposed outer rectangle
};

struct Message {
    MessageKind kind = MessageKind::None;
    uintptr_t wParam = 0;
    Rect rect{};
};

inline constexpr int kCommandClose = 40;
inline constexpr int kCommandToggleFullScreen = 50;

// The frame metrics the layer reports in place of the system's (SM_CXFRAME etc.).
struct FrameMetrics {
    int cxFrame;
    int cyFrame;
    int cyCaption;
};
FrameMetrics GetFrameMetrics();

class Window {
public:
    // Creates the window with an outer size of width x height (frames included).
    bool Create(std::u16string_view title, std::u16string_view className, int width,
                int height);
    void Show();
    void Destroy();
    bool Exists() const { return window_ != nullptr; }
    // The outer rectangle; false when there is no window.
    bool GetRect(Rect& rect) const;
    // Sets the outer size (after a sizing message).
    void SetRect(const Rect& rect);
    // Client size in pixels (the back-buffer size).
    void GetClientSize(int& width, int& height) const;
    SDL_Window* Native() const { return window_; }

private:
    SDL_Window* window_ = nullptr;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
};

// Drains the host events (keys, focus, close, resize) into the key state and the
// message queue. Called once per frame by PeekMessage.
void PumpEvents();
// True (and the message) when one is waiting; it is removed from the queue.
bool TakeMessage(Message& message);
// Queues a message behind those waiting (PostMessage, PostQuitMessage).
void PostMessage(const Message& message);

// Key state by Windows virtual-key code, kept from events (GetAsyncKeyState).
bool IsKeyDown(int virtualKey);
// Held now, or pressed since the previous call for this key (which this call forgets):
// a key tapped between two polls still counts once.
bool WasKeyDown(int virtualKey);
// Tests press and release keys here, as if the host had reported them.
void InjectKey(int virtualKey, bool down);
void ClearKeys();

void ShowCursor(bool show);

}  // namespace platform
