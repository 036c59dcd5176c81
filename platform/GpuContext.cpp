/*
 * Turns the renderer's calls into OpenGL calls on one SDL context and keeps the GL object names
 * they share. Create comes first, since the other Create methods fail without a context; program,
 * blend states, quad buffers, sampler and textures can then be made. A frame runs BeginFrame,
 * UploadQuads, SetBlendState and DrawQuads, then Present, which may read the picture back, swaps
 * and returns the device state. Destroy deletes the objects while the context lives, whereas
 * Forget just drops the names; after either, setup starts again from Create.
 */
#include "platform/GpuContext.h"

#include <SDL.h>
#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>

#include <cstdio>
#include <cstring>

#include "platform/Clock.h"
#include "platform/Window.h"

namespace platform {
namespace {

// Software rasterising of frames nobody reads back is most of a headless test's time.
bool g_drawCapturedFramesOnly = false;

GLenum GlFactor(GpuBlendFactor factor) {
    switch (factor) {
        case GpuBlendFactor::Zero:
            return GL_ZERO;
        case GpuBlendFactor::One:
            return GL_ONE;
        case GpuBlendFactor::SrcAlpha:
            return GL_SRC_ALPHA;
        case GpuBlendFactor::InvSrcAlpha:
            return GL_ONE_MINUS_SRC_ALPHA;
        case GpuBlendFactor::DestColour:
            return GL_DST_COLOR;
        case GpuBlendFactor::Constant:
            return GL_CONSTANT_COLOR;
        case GpuBlendFactor::InvConstant:
            return GL_ONE_MINUS_CONSTANT_COLOR;
    }
    // Reached only by a value outside the enumerators; the cases above return for each named
    // factor.
    return GL_ONE;
}

// Returns 0 on a compile error, after printing the log and deleting the shader, so a caller has
// only successful shaders to clean up.
GLuint CompileShader(GLenum kind, const std::string& source) {
    const GLuint shader = glCreateShader(kind);
    const char* text = source.c_str();
    const GLint length = static_cast<GLint>(source.size());
    glShaderSource(shader, 1, &text, &length);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (ok == GL_TRUE) return shader;
    char log[1024] = {};
    glGetShaderInfoLog(shader, sizeof(log), nullptr, log);
    std::fprintf(stderr, "shader: %s\n", log);
    glDeleteShader(shader);
    return 0;
}

// The viewport of the 16:9 picture centred in a drawable of w x h.
void LetterboxViewport(int w, int h) {
    int vw = w;
    int vh = h;
    // Cross-multiplied in 64 bits, so the ratio test needs no fractions and cannot overflow. 2560
    // x 1080 gives 23040 > 17280, too wide: the picture becomes 1920 x 1080 with bars of 320 at
    // the sides. 1920 x 1200 gives 17280 < 19200, too tall: 1920 x 1080 with bars of 60 above and
    // below.
    if (static_cast<int64_t>(w) * 9 > static_cast<int64_t>(h) * 16) {
        vw = static_cast<int>(static_cast<int64_t>(h) * 16 / 9);
    } else {
        vh = static_cast<int>(static_cast<int64_t>(w) * 9 / 16);
    }
    glViewport((w - vw) / 2, (h - vh) / 2, vw, vh);
}

}  // namespace

// Keeps a pointer to the window, which must therefore outlive the use of this context. The SDL
// attributes are set before SDL_GL_CreateContext because they affect only contexts created
// afterwards.
bool GpuContext::Create(Window& window, GpuDriver driver, bool fullScreen) {
    if (window.Native() == nullptr) return false;
    window_ = &window;
    // Accelerated requires a hardware visual; software forces the software rasteriser.
    SDL_GL_SetAttribute(SDL_GL_ACCELERATED_VISUAL, driver == GpuDriver::Accelerated ? 1 : 0);
    // A context that reports its resets (the device-removed reasons), else a plain one.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, SDL_GL_CONTEXT_ROBUST_ACCESS_FLAG);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION, SDL_GL_CONTEXT_RESET_LOSE_CONTEXT);
    context_ = SDL_GL_CreateContext(window.Native());
    if (context_ == nullptr) {
        // SDL keeps attributes between calls, so both robustness requests have to be taken back
        // before the second attempt, or it would ask for the same context again.
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_FLAGS, 0);
        SDL_GL_SetAttribute(SDL_GL_CONTEXT_RESET_NOTIFICATION,
                            SDL_GL_CONTEXT_RESET_NO_NOTIFICATION);
        context_ = SDL_GL_CreateContext(window.Native());
    }
    if (context_ == nullptr) return false;
    SDL_GL_MakeCurrent(window.Native(), static_cast<SDL_GLContext>(context_));
    // A state simulated on an earlier context ends here; otherwise DeviceState would go on
    // reporting it for the new one.
    simulated_ = GpuDeviceState::Ok;
    swapInterval_ = -2;  // not set yet on this context
    SetFullScreen(fullScreen);
    // A core context draws only with a vertex array bound. This one also records the attribute
    // layout and index buffer that CreateQuadBuffers sets up.
    glGenVertexArrays(1, &vertexArray_);
    glBindVertexArray(vertexArray_);
    // No depth buffer and no culling; depth clip off.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    // With depth clamping, a quad whose z lies outside the clip range is still drawn rather than
    // cut away at the near or far plane.
    glEnable(GL_DEPTH_CLAMP);
    glEnable(GL_BLEND);
    glBlendEquation(GL_FUNC_ADD);
    // Rows are tightly packed. With GL's default alignment of 4, a 16-bit texture 3 texels wide
    // would be read at 8 bytes a row instead of its 6.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    return true;
}

// GL deletes act on the current context, so this one must be current. Textures are not tracked
// here: their names are held by whoever called CreateTexture.
void GpuContext::Destroy() {
    if (context_ != nullptr) {
        if (program_ != 0) glDeleteProgram(program_);
        if (vertexBuffer_ != 0) glDeleteBuffers(1, &vertexBuffer_);
        if (indexBuffer_ != 0) glDeleteBuffers(1, &indexBuffer_);
        if (sampler_ != 0) glDeleteSamplers(1, &sampler_);
        if (vertexArray_ != 0) glDeleteVertexArrays(1, &vertexArray_);
        glFinish();
        SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    }
    Forget();
}

// Zeroed names make later calls harmless no-ops or failures, and cleared blend entries are ignored
// by SetBlendState until created again. The window pointer, the present count and the last
// captured frame stay.
void GpuContext::Forget() {
    context_ = nullptr;
    program_ = vertexArray_ = vertexBuffer_ = indexBuffer_ = sampler_ = 0;
    for (Blend& b : blends_) b = {};
    quadCapacity_ = 0;
}

void GpuContext::SetFullScreen(bool fullScreen) {
    if (window_ == nullptr || window_->Native() == nullptr) return;
    SDL_SetWindowFullscreen(window_->Native(), fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
}

bool GpuContext::CreateProgram(const std::string& vertexSource, const std::string& pixelSource) {
    if (context_ == nullptr) return false;
    const GLuint vs = CompileShader(GL_VERTEX_SHADER, vertexSource);
    const GLuint ps = CompileShader(GL_FRAGMENT_SHADER, pixelSource);
    // Both shaders are compiled before either is checked, so one failed attempt prints the errors
    // of both; the one that did compile is deleted here.
    if (vs == 0 || ps == 0) {
        if (vs != 0) glDeleteShader(vs);
        if (ps != 0) glDeleteShader(ps);
        return false;
    }
    program_ = glCreateProgram();
    glAttachShader(program_, vs);
    glAttachShader(program_, ps);
    // The vertex input: POSITION, COLOR, TEXCOORD.
    glBindAttribLocation(program_, 0, "POSITION");
    glBindAttribLocation(program_, 1, "COLOR");
    glBindAttribLocation(program_, 2, "TEXCOORD");
    glLinkProgram(program_);
    // Attached shaders are only marked for deletion; GL frees them once the program itself is
    // gone.
    glDeleteShader(vs);
    glDeleteShader(ps);
    GLint ok = GL_FALSE;
    glGetProgramiv(program_, GL_LINK_STATUS, &ok);
    if (ok != GL_TRUE) {
        char log[1024] = {};
        glGetProgramInfoLog(program_, sizeof(log), nullptr, log);
        std::fprintf(stderr, "shader program: %s\n", log);
        glDeleteProgram(program_);
        program_ = 0;
        return false;
    }
    glUseProgram(program_);
    // The uniform is -1 when the shader has no active "picture". Unit 0 is also where
    // CreateSampler binds the sampler and CreateTexture binds textures. glUniform1i writes to the
    // program in use, hence glUseProgram first.
    const GLint picture = glGetUniformLocation(program_, "picture");
    if (picture >= 0) glUniform1i(picture, 0);
    return true;
}

// Only records the factors; GL sees them when SetBlendState is called. Index 0 is refused here and
// there.
bool GpuContext::CreateBlendState(int index, GpuBlendFactor source, GpuBlendFactor destination) {
    if (context_ == nullptr || index <= 0 || index >= kGpuBlendStateCount) return false;
    blends_[index] = {true, GlFactor(source), GlFactor(destination)};
    return true;
}

bool GpuContext::CreateQuadBuffers(const GpuVertex* vertices, int quadCount) {
    if (context_ == nullptr || quadCount <= 0) return false;
    glBindVertexArray(vertexArray_);
    glGenBuffers(1, &vertexBuffer_);
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadCount) * 4 * sizeof(GpuVertex),
                 vertices, GL_DYNAMIC_DRAW);
    const auto stride = static_cast<GLsizei>(sizeof(GpuVertex));
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(0));
    glEnableVertexAttribArray(1);
    // Byte offsets follow GpuVertex: three position floats end at 12, four colour floats end at
    // 28, and two texture coordinates fill it up to 36. A change to that struct must be repeated
    // here.
    glVertexAttribPointer(1, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(12));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(28));

    // Two triangles per quad, split along TL-BR as a four-corner strip is.
    std::vector<uint32_t> indices(static_cast<size_t>(quadCount) * 6);
    for (uint32_t k = 0; k < static_cast<uint32_t>(quadCount); ++k) {
        const uint32_t v = 4 * k;
        // Corners arrive as BL, TL, BR, TR, so the triangles are BL-TL-BR and BR-TL-TR. Quad 1
        // starts at vertex 4 and gives 4, 5, 6, 6, 5, 7.
        const uint32_t quad[6] = {v, v + 1, v + 2, v + 2, v + 1, v + 3};
        std::memcpy(&indices[static_cast<size_t>(k) * 6], quad, sizeof(quad));
    }
    glGenBuffers(1, &indexBuffer_);
    // The element buffer binding belongs to the bound vertex array, so binding that array in
    // BeginFrame brings the indices back for DrawQuads.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indexBuffer_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER,
                 static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
                 GL_STATIC_DRAW);
    quadCapacity_ = quadCount;
    return glGetError() == GL_NO_ERROR;
}

bool GpuContext::CreateSampler() {
    if (context_ == nullptr) return false;
    glGenSamplers(1, &sampler_);
    if (sampler_ == 0) return false;
    glSamplerParameteri(sampler_, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glSamplerParameteri(sampler_, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_S, GL_REPEAT);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_T, GL_REPEAT);
    glSamplerParameteri(sampler_, GL_TEXTURE_WRAP_R, GL_REPEAT);
    // A sampler object bound to a unit overrides the filter and wrap settings of the textures
    // there, which is why CreateTexture sets none.
    glBindSampler(0, sampler_);
    return true;
}

GpuTexture GpuContext::CreateTexture(GpuTextureFormat format, int width, int height,
                                     const void* pixels) {
    if (context_ == nullptr || width <= 0 || height <= 0 || pixels == nullptr) return 0;
    GLuint texture = 0;
    glGenTextures(1, &texture);
    if (texture == 0) return 0;
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, texture);
    // Only level 0 is uploaded; limiting the range to it keeps the texture complete without
    // mipmaps.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    if (format == GpuTextureFormat::Rgba8) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     pixels);
    } else {
        // Blue in bits 0..4, green 5..9, red 10..14, alpha 15.
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGB5_A1, width, height, 0, GL_BGRA,
                     GL_UNSIGNED_SHORT_1_5_5_5_REV, pixels);
    }
    if (glGetError() != GL_NO_ERROR) {
        glDeleteTextures(1, &texture);
        return 0;
    }
    return texture;
}

void GpuContext::ReleaseTexture(GpuTexture texture) {
    if (context_ != nullptr && texture != 0) glDeleteTextures(1, &texture);
}

// Quads beyond the capacity given to CreateQuadBuffers are dropped silently. The buffer name stays
// the same, so the attribute pointers in the vertex array remain valid.
void GpuContext::UploadQuads(const GpuVertex* vertices, int quadCount) {
    if (context_ == nullptr || vertexBuffer_ == 0) return;
    if (quadCount > quadCapacity_) quadCount = quadCapacity_;
    if (quadCount <= 0) return;
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer_);
    // New storage of the size in use: the upload never waits for the previous frame.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(quadCount) * 4 * sizeof(GpuVertex),
                 vertices, GL_DYNAMIC_DRAW);
}

void GpuContext::BeginFrame() {
    if (context_ == nullptr) return;
    int w = 0;
    int h = 0;
    SDL_GL_GetDrawableSize(window_->Native(), &w, &h);
    glViewport(0, 0, w, h);
    glClearColor(0.0f, 0.0f, 0.0f, 0.0f);
    glClear(GL_COLOR_BUFFER_BIT);
    // Set after the full-size viewport, so the draws that follow land in the 16:9 picture while
    // the cleared bars stay black.
    LetterboxViewport(w, h);
    glUseProgram(program_);
    glBindVertexArray(vertexArray_);
}

void GpuContext::SetBlendState(int index, const float factor[4]) {
    if (context_ == nullptr || index <= 0 || index >= kGpuBlendStateCount) return;
    const Blend& b = blends_[index];
    if (!b.created) return;
    // ONE, ZERO on both colour and alpha is no blending: the fragment is written as is.
    if (b.source == GL_ONE && b.destination == GL_ZERO) {
        glDisable(GL_BLEND);
        return;
    }
    glEnable(GL_BLEND);
    glBlendFuncSeparate(b.source, b.destination, GL_ONE, GL_ZERO);
    glBlendColor(factor[0], factor[1], factor[2], factor[3]);
}

void GpuContext::DrawQuads(GpuTexture texture, int first, int count) {
    if (context_ == nullptr || texture == 0 || program_ == 0 || count <= 0) return;
    // A range that does not fit is skipped whole, not shortened.
    if (first < 0 || first + count > quadCapacity_) return;
    glBindTexture(GL_TEXTURE_2D, texture);
    // Each quad has six 4-byte indices, and the pointer argument is a byte offset into the bound
    // index buffer. For first = 2 and count = 3 it draws 18 indices from byte 48.
    glDrawElements(GL_TRIANGLES, 6 * count, GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(first) * 6 * sizeof(uint32_t)));
}

void SetDrawCapturedFramesOnly(bool only) { g_drawCapturedFramesOnly = only; }

bool GpuContext::FrameWanted() const { return !g_drawCapturedFramesOnly || captureRequested_; }

GpuDeviceState GpuContext::Present(int syncInterval) {
    if (context_ == nullptr) return GpuDeviceState::Removed;
    // Taken before the request flag is cleared below; otherwise a captured frame would count as
    // unwanted and not be swapped when only captured frames are drawn.
    const bool drawn = FrameWanted();
    if (captureRequested_) {
        captureRequested_ = false;
        int w = 0;
        int h = 0;
        SDL_GL_GetDrawableSize(window_->Native(), &w, &h);
        std::vector<uint8_t> bottomUp(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
        // Read before the swap, since the back buffer's contents are undefined afterwards.
        glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
        captured_.resize(bottomUp.size());
        const size_t row = static_cast<size_t>(w) * 4;
        for (int y = 0; y < h; ++y) {
            // GL returns the bottom row first, so rows are copied in reverse: with h = 3, output
            // row 0 comes from row 2.
            std::memcpy(&captured_[static_cast<size_t>(y) * row],
                        &bottomUp[static_cast<size_t>(h - 1 - y) * row], row);
        }
        capturedWidth_ = w;
        capturedHeight_ = h;
    }
    // The interval is passed to SDL only when it changes. Create resets the remembered value to
    // -2, so the first present on a new context sets it.
    if (syncInterval != swapInterval_) {
        SDL_GL_SetSwapInterval(syncInterval);
        swapInterval_ = syncInterval;
    }
    if (drawn) SDL_GL_SwapWindow(window_->Native());
    ++presents_;
    // The simulated delay applies to one present and is then cleared.
    if (slowPresentMs_ != 0) GameClock().Sleep(slowPresentMs_);
    slowPresentMs_ = 0;
    return DeviceState();
}

// A simulated state takes precedence over the real one. Without a context there is nothing to
// query and the answer is Ok, whereas Present answers Removed.
GpuDeviceState GpuContext::DeviceState() {
    if (simulated_ != GpuDeviceState::Ok) return simulated_;
    if (context_ == nullptr) return GpuDeviceState::Ok;
    // GL's reset notification: the context that caused it hung, an innocent one was
    // reset, an unknown cause removed the device.
    switch (glGetGraphicsResetStatus()) {
        case GL_GUILTY_CONTEXT_RESET:
            return GpuDeviceState::Hung;
        case GL_INNOCENT_CONTEXT_RESET:
            return GpuDeviceState::Reset;
        case GL_UNKNOWN_CONTEXT_RESET:
            return GpuDeviceState::Removed;
        default:
            return GpuDeviceState::Ok;
    }
}

void GpuContext::MakeCurrent() {
    if (context_ != nullptr) {
        SDL_GL_MakeCurrent(window_->Native(), static_cast<SDL_GLContext>(context_));
    }
}

void GpuContext::Finish() {
    if (context_ != nullptr) glFinish();
}

bool GpuContext::CapturedFrame(std::vector<uint8_t>& rgba, int& width, int& height) const {
    // On false the outputs are left as they were. Otherwise the caller gets its own copy, and the
    // same frame can be fetched again until another capture replaces it.
    if (captured_.empty()) return false;
    rgba = captured_;
    width = capturedWidth_;
    height = capturedHeight_;
    return true;
}

}  // namespace platform
