// The OpenGL context on the main window.
#pragma once

namespace platform {

class Window;

class GpuContext {
public:
    // Creates a 3.3 core context on the window; false when none can be had.
    bool Create(Window& window, bool vsync);
    void Destroy();
    bool Exists() const { return context_ != nullptr; }
    // Clears the back buffer to black.
    void Clear();
    // Shows the back buffer.
    void Present();

private:
    Window* window_ = nullptr;
    void* context_ = nullptr;
};

}  // namespace platform
