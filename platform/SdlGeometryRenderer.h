// SDL2's own renderer drawing the renderer's quads with SDL_RenderGeometry, on a window
// of its own: the point of comparison of the sprite benchmark.
#pragma once
#include <cstdint>
#include <vector>

#include "platform/GpuContext.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;

namespace platform {

class SdlGeometryRenderer {
public:
    ~SdlGeometryRenderer() { Destroy(); }
    // A hidden window of width x height with an accelerated renderer (else a software one).
    bool Create(int width, int height);
    void Destroy();
    // The renderer's name ("opengl", "software"...).
    const char* DriverName() const;
    // A texture from RGBA rows top first; its index, or -1.
    int AddTexture(const uint8_t* rgba, int width, int height);
    void BeginFrame();
    // One quad, corners BL, TL, BR, TR in clip space, with the blend state the sprite
    // renderer would use (1 plain alpha, 2 translucent, 3 tint, 6 overlay).
    void DrawQuad(const GpuVertex corners[4], int texture, int blendState);
    // Presents and waits until the frame is drawn.
    void EndFrame();

private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::vector<SDL_Texture*> textures_;
    int width_ = 0;
    int height_ = 0;
    int overlayMode_ = 0;
};

}  // namespace platform
