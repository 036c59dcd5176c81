// The GPU device the sprite renderer draws with: an OpenGL 3.3 core context on the main
// window, one shader program, blend states, textures, a vertex and an index buffer of
// quads, present, and a read-back of the frame. It translates; the renderer decides.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace platform {

class Window;

// One corner of a quad: position already in clip space, colour, texture coordinates.
struct GpuVertex {
    float x, y, z;
    float r, g, b, a;
    float u, v;
};
static_assert(sizeof(GpuVertex) == 36);

// The kinds of driver tried in order at creation.
enum class GpuDriver : int32_t { None = 0, Accelerated = 1, Software = 2 };

// Colour blend factors; the alpha channel always blends ONE, ZERO, add.
enum class GpuBlendFactor { Zero, One, SrcAlpha, InvSrcAlpha, DestColour, Constant, InvConstant };

enum class GpuTextureFormat { Rgba8, Bgra5551 };

// What the device reports about itself (a context reset as GL's robustness reports it).
enum class GpuDeviceState { Ok, Hung, Reset, Removed };

// A texture on the device; 0 is none.
using GpuTexture = uint32_t;

inline constexpr int kGpuBlendStateCount = 10;

class GpuContext {
public:
    // A context of the given driver kind on the window (desktop full screen when
    // fullScreen). The back buffer is the window's drawable; the 16:9 picture is
    // letterboxed into it. False when no such context can be had.
    bool Create(Window& window, GpuDriver driver, bool fullScreen);
    // Releases every object and the context.
    void Destroy();
    // Forgets every object without releasing it (the context is gone already).
    void Forget();
    bool Exists() const { return context_ != nullptr; }
    void SetFullScreen(bool fullScreen);

    // The shader program from GLSL sources. False (and the log on stderr) on an error.
    bool CreateProgram(const std::string& vertexSource, const std::string& pixelSource);
    // Blend state `index` (1..9): colour source and destination factors.
    bool CreateBlendState(int index, GpuBlendFactor source, GpuBlendFactor destination);
    // The dynamic vertex buffer of quadCount quads (initial contents given) and the fixed
    // index buffer (two triangles per quad, corners BL, TL, BR, TR as a strip would draw).
    bool CreateQuadBuffers(const GpuVertex* vertices, int quadCount);
    // Point sampling, repeat wrap.
    bool CreateSampler();
    // A texture of width x height texels from rows top first; 0 on failure.
    GpuTexture CreateTexture(GpuTextureFormat format, int width, int height, const void* pixels);
    void ReleaseTexture(GpuTexture texture);

    // Copies the first quadCount quads into the vertex buffer.
    void UploadQuads(const GpuVertex* vertices, int quadCount);
    // Clears the whole back buffer to (0, 0, 0, 0), sets the letterboxed 16:9 viewport
    // and the program.
    void BeginFrame();
    // Sets blend state `index` with the constant blend colour.
    void SetBlendState(int index, const float factor[4]);
    // Draws quads first .. first + count - 1 with the texture; no texture draws nothing.
    void DrawQuads(GpuTexture texture, int first, int count);
    // Shows the back buffer (reading it back first when a capture was asked for).
    GpuDeviceState Present(int syncInterval);
    // The device's state since creation.
    GpuDeviceState DeviceState();

    // The next present reads the frame back first (tests, screenshots).
    void RequestCapture() { captureRequested_ = true; }
    // Whether this frame is drawn: always, unless only captured frames are (headless tests).
    bool FrameWanted() const;
    // The last captured frame: RGBA rows top first. False when none was captured.
    bool CapturedFrame(std::vector<uint8_t>& rgba, int& width, int& height) const;
    // Makes this context the current one again (after another took over the thread).
    void MakeCurrent();
    // Waits until every command so far has been carried out (benchmarks).
    void Finish();
    // Test hook: the device reports this state until it is created again.
    void SimulateDeviceState(GpuDeviceState state) { simulated_ = state; }
    // Test hook: the next present takes `ms` milliseconds longer on the game's clock.
    void SimulateSlowPresent(uint32_t ms) { slowPresentMs_ = ms; }
    // How many frames this context has presented (tests).
    uint32_t PresentCount() const { return presents_; }

private:
    Window* window_ = nullptr;
    void* context_ = nullptr;
    uint32_t program_ = 0;
    uint32_t vertexArray_ = 0;
    uint32_t vertexBuffer_ = 0;
    uint32_t indexBuffer_ = 0;
    uint32_t sampler_ = 0;
    struct Blend {
        bool created;
        uint32_t source;
        uint32_t destination;
    };
    Blend blends_[kGpuBlendStateCount] = {};
    int quadCapacity_ = 0;
    int swapInterval_ = -2;
    GpuDeviceState simulated_ = GpuDeviceState::Ok;
    uint32_t slowPresentMs_ = 0;
    uint32_t presents_ = 0;
    bool captureRequested_ = false;
    std::vector<uint8_t> captured_;
    int capturedWidth_ = 0;
    int capturedHeight_ = 0;
};

// Headless test runs: only frames that are read back are drawn and swapped; the others are
// presented undrawn (counted, timed, device state checked). Off (everything drawn) by default.
void SetDrawCapturedFramesOnly(bool only);

// Writes RGBA rows (top first) to a PNG file at a host path.
bool WriteRgbaPng(const std::string& hostPath, const std::vector<uint8_t>& rgba, int width,
                  int height);

}  // namespace platform
