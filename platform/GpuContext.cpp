#include "platform/GpuContext.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include "platform/Window.h"

namespace platform {

bool GpuContext::Create(Window& window, bool vsync) {
    if (window.Native() == nullptr) return false;
    window_ = &window;
    context_ = SDL_GL_CreateContext(window.Native());
    if (context_ == nullptr) return false;
    SDL_GL_SetSwapInterval(vsync ? 1 : 0);
    return true;
}

void GpuContext::Destroy() {
    if (context_ != nullptr) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    context_ = nullptr;
}

void GpuContext::Clear() {
    if (context_ == nullptr) return;
    glClearColor(0.0f, 0.0f, 0.0f, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT);
}

void GpuContext::Present() {
    if (context_ != nullptr && window_->Native() != nullptr) SDL_GL_SwapWindow(window_->Native());
}

}  // namespace platform
