// CDx_Gr: device creation, release, the frame's draw and present, the device check.
#include "engine/render/CDx_Gr.h"

#include <cstdio>

#include "engine/Program.h"
#include "engine/System.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"

using platform::GpuBlendFactor;
using platform::GpuDeviceState;
using platform::GpuDriver;

void CDx_Gr::Init(System* system, MapSceneEntity* mapScene) {
    system_ = system;
    mapScene_ = mapScene;
}

// Reads a whole shader file from the working directory; -1 when it cannot be opened.
int CDx_Gr::LoadShaderSource(const char16_t* name, std::string& source) {
    std::FILE* file = platform::OpenStream(name, "rb");
    if (file == nullptr) return -1;
    source.clear();
    char chunk[4096];
    size_t got = 0;
    while ((got = std::fread(chunk, 1, sizeof(chunk), file)) > 0) source.append(chunk, got);
    std::fclose(file);
    return 1;
}

// States 1..6; the other pointers stay empty.
int CDx_Gr::CreateBlendStates() {
    struct Factors {
        GpuBlendFactor source;
        GpuBlendFactor destination;
    };
    static constexpr Factors kStates[7] = {
        {GpuBlendFactor::One, GpuBlendFactor::Zero},
        {GpuBlendFactor::SrcAlpha, GpuBlendFactor::InvSrcAlpha},    // plain alpha
        {GpuBlendFactor::Constant, GpuBlendFactor::InvConstant},    // translucent colour
        {GpuBlendFactor::Constant, GpuBlendFactor::Zero},           // opaque tint
        {GpuBlendFactor::SrcAlpha, GpuBlendFactor::DestColour},     // not used
        {GpuBlendFactor::Constant, GpuBlendFactor::DestColour},     // not used
        {GpuBlendFactor::InvConstant, GpuBlendFactor::DestColour},  // overlay
    };
    for (int i = 1; i <= 6; ++i) {
        if (!device_.CreateBlendState(i, kStates[i].source, kStates[i].destination)) {
            return GrResult::Fail;
        }
    }
    // Every texel the makers produce has alpha 0 or 1, and alpha below one half is not
    // drawn, so plain alpha blending writes the kept texels unchanged: state 1 is drawn
    // without reading the target (the same pixels, less work per pixel).
    if (!device_.CreateBlendState(kOpaqueCopyState, GpuBlendFactor::One, GpuBlendFactor::Zero)) {
        return GrResult::Fail;
    }
    const float zero[4] = {0, 0, 0, 0};
    device_.SetBlendState(kOpaqueCopyState, zero);
    return 1;
}

int CDx_Gr::CreateDevice() {
    if (g_mainWindow == nullptr) return GrResult::Fail;
    // Driver kinds in order until one gives a context.
    const bool fullScreen = system_ != nullptr && system_->screen.fullScreen != 0;
    bool created = false;
    for (GpuDriver driver : {GpuDriver::Accelerated, GpuDriver::Software}) {
        driverType_ = driver;
        if (device_.Create(*g_mainWindow, driver, fullScreen)) {
            created = true;
            break;
        }
    }
    if (!created) return GrResult::Fail;
    if (const int r = CreateBlendStates(); r < 0) return r;

    std::string vertexSource;
    std::string pixelSource;
    if (LoadShaderSource(u"SampleVS.cso", vertexSource) < 0) return -1;
    if (LoadShaderSource(u"SamplePS.cso", pixelSource) < 0) return -1;
    if (!device_.CreateProgram(vertexSource, pixelSource)) return GrResult::InvalidArgument;

    if (!device_.CreateQuadBuffers(&vertices[0][0], kBatchCapacity)) {
        return GrResult::OutOfMemory;
    }
    if (!device_.CreateSampler()) {
        std::fputs("Error : CreateSamplerState() Failed.\n", stdout);
        return GrResult::Fail;
    }
    return 1;
}

bool CDx_Gr::ReleaseAll() {
    device_.SetFullScreen(false);
    for (int slot = TextureSlot::Count - 1; slot >= 0; --slot) ReleaseTexture(slot);
    device_.Destroy();
    return true;
}

void CDx_Gr::ClearPointers() {
    device_.Forget();
    for (int slot = 0; slot < TextureSlot::Count; ++slot) {
        textures_[slot] = 0;
        slotSerial_[slot] = 0;
    }
}

void CDx_Gr::SetFullscreen() {
    device_.SetFullScreen(system_ != nullptr && system_->screen.fullScreen != 0);
}

// Blend state 1 is set only when the previous entry used another; the others every time,
// since their factor follows the colour.
void CDx_Gr::SetBlendForEntry(int state, const float factor[4], int& previous) {
    if (state != 1) {
        device_.SetBlendState(state, factor);
    } else if (previous != 1) {
        const float zero[4] = {0, 0, 0, 0};
        device_.SetBlendState(kOpaqueCopyState, zero);
    }
    previous = state;
}

void CDx_Gr::DrawBatch() {
    int previous = 0;
    const auto count = static_cast<int>(batchCount);
    int i = 0;
    while (i < count) {
        float factor[4];
        const int state = ChooseBlendState(batchColour[i], batchBlend[i], factor);
        const int slot = batchSlot[i];
        const platform::GpuTexture texture =
            slot >= 0 && slot < TextureSlot::Count ? textures_[slot] : 0;
        // A run of quads that the same state, factor and texture draw alike.
        int end = i + 1;
        while (mergeDraws_ && end < count && batchSlot[end] == slot) {
            float next[4];
            if (ChooseBlendState(batchColour[end], batchBlend[end], next) != state) break;
            if (state != 1 && (next[0] != factor[0] || next[1] != factor[1] ||
                               next[2] != factor[2] || next[3] != factor[3])) {
                break;
            }
            ++end;
        }
        SetBlendForEntry(state, factor, previous);
        device_.DrawQuads(texture, i, end - i);
        i = end;
    }
}

int CDx_Gr::Render() {
    if (!device_.Exists()) return GrResult::DeviceRemoved;
    if (device_.FrameWanted()) {
        // Only the entries in use are uploaded: the rest are never drawn.
        device_.UploadQuads(&vertices[0][0], static_cast<int>(batchCount));
        device_.BeginFrame();
        DrawBatch();
    }
    const int sync = system_ != nullptr && system_->screen.vsync != 0 ? 1 : 0;
    const GpuDeviceState state = device_.Present(sync);
    if (state == GpuDeviceState::Ok) return GrResult::Ok;
    // A lost context fails the present as a removed device, a reset one as reset.
    const int result =
        state == GpuDeviceState::Reset ? GrResult::DeviceReset : GrResult::DeviceRemoved;
    if (system_ != nullptr) system_->screen.deviceLost = 1;
    return result;
}

int CDx_Gr::CheckDeviceLost() {
    const GpuDeviceState state = device_.DeviceState();
    if (state == GpuDeviceState::Ok) {
        removedBoxShown_ = false;
        return GrResult::Ok;
    }
    if (state == GpuDeviceState::Hung || state == GpuDeviceState::Reset) {
        ReleaseAll();
        const int created = CreateDevice();
        platform::ShowMessageBox(u"失敗しました。", u"Message");
        return created < 0 ? created : GrResult::Ok;
    }
    // Any other reason: the box, once while the reason stays.
    if (!removedBoxShown_) platform::ShowMessageBox(u"失敗しました。", u"Message");
    removedBoxShown_ = true;
    return GrResult::DeviceRemoved;
}
