/*
 * Draws textured quads through SDL's renderer, one SDL_RenderGeometry call per quad. Create must
 * succeed before textures are added or frames drawn; AddTexture then gives the indices that
 * DrawQuad takes between BeginFrame and EndFrame. Textures belong to the renderer, so Destroy ends
 * the life of every index handed out.
 */
#include "platform/SdlGeometryRenderer.h"

#include <SDL.h>

namespace platform {

bool SdlGeometryRenderer::Create(int width, int height) {
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
    // Set before the renderer exists, since SDL reads this hint when creating one.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
    window_ = SDL_CreateWindow("geometry", 0, 0, width, height, SDL_WINDOW_HIDDEN);
    if (window_ == nullptr) return false;
    renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_ACCELERATED);
    if (renderer_ == nullptr) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    width_ = width;
    height_ = height;
    // Colour becomes src * (1 - src) + dst * dst, so 0.5 over 0.5 gives 0.25 + 0.25 = 0.5. Alpha
    // is taken from the source alone.
    overlayMode_ = static_cast<int>(SDL_ComposeCustomBlendMode(
        SDL_BLENDFACTOR_ONE_MINUS_SRC_COLOR, SDL_BLENDFACTOR_DST_COLOR, SDL_BLENDOPERATION_ADD,
        SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ZERO, SDL_BLENDOPERATION_ADD));
    return renderer_ != nullptr;
}

void SdlGeometryRenderer::Destroy() {
    // Textures go first: SDL_DestroyRenderer frees those still attached, which would leave these
    // pointers dangling.
    for (SDL_Texture* t : textures_) SDL_DestroyTexture(t);
    textures_.clear();
    if (renderer_ != nullptr) SDL_DestroyRenderer(renderer_);
    if (window_ != nullptr) SDL_DestroyWindow(window_);
    renderer_ = nullptr;
    window_ = nullptr;
}

const char* SdlGeometryRenderer::DriverName() const {
    SDL_RendererInfo info{};
    if (renderer_ == nullptr || SDL_GetRendererInfo(renderer_, &info) != 0) return "none";
    return info.name;
}

int SdlGeometryRenderer::AddTexture(const uint8_t* rgba, int width, int height) {
    SDL_Texture* t = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ABGR8888,
                                       SDL_TEXTUREACCESS_STATIC, width, height);
    if (t == nullptr) return -1;
    SDL_UpdateTexture(t, nullptr, rgba, width * 4);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeNearest);
    textures_.push_back(t);
    return static_cast<int>(textures_.size()) - 1;
}

void SdlGeometryRenderer::BeginFrame() {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
}

void SdlGeometryRenderer::DrawQuad(const GpuVertex corners[4], int texture, int blendState) {
    // An index of -1 from a failed AddTexture ends here, so that quad is skipped.
    if (texture < 0 || texture >= static_cast<int>(textures_.size())) return;
    SDL_Texture* t = textures_[static_cast<size_t>(texture)];
    // The nearest SDL blend: plain alpha, or the colour through the vertices.
    SDL_SetTextureBlendMode(
        t, blendState == 6 ? static_cast<SDL_BlendMode>(overlayMode_) : SDL_BLENDMODE_BLEND);
    SDL_Vertex v[4];
    for (int k = 0; k < 4; ++k) {
        const GpuVertex& c = corners[k];
        const bool white = blendState == 1;
        // Clip space runs from -1 to 1 with y upwards, pixels from 0 with y downwards. On a 640 x
        // 480 target, (0, 1) lands at (320, 0).
        v[k].position = {(c.x + 1.0f) * 0.5f * static_cast<float>(width_),
                         (1.0f - c.y) * 0.5f * static_cast<float>(height_)};
        v[k].color = {static_cast<Uint8>(white ? 255 : c.r * 256),
                      static_cast<Uint8>(white ? 255 : c.g * 256),
                      static_cast<Uint8>(white ? 255 : c.b * 256),
                      static_cast<Uint8>(white ? 255 : c.a * 256)};
        v[k].tex_coord = {c.u, c.v};
    }
    // Two triangles, BL TL BR and BR TL TR, sharing the diagonal from TL to BR.
    static const int kIndices[6] = {0, 1, 2, 2, 1, 3};
    SDL_RenderGeometry(renderer_, t, v, 4, kIndices, 6);
}

void SdlGeometryRenderer::EndFrame() {
    // Reading a pixel back waits for the frame to be drawn.
    uint32_t pixel = 0;
    SDL_Rect one{0, 0, 1, 1};
    // Must come before the present, after which the back buffer's contents are undefined.
    SDL_RenderReadPixels(renderer_, &one, SDL_PIXELFORMAT_ABGR8888, &pixel, 4);
    SDL_RenderPresent(renderer_);
}

}  // namespace platform
