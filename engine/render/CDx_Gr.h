// CDx_Gr: the sprite renderer. A frame's sprites become quads in a fixed batch, drawn in
// order each with its texture slot and blend state over the GPU device of the platform.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/render/SpriteRecord.h"
#include "engine/render/TextureSlot.h"
#include "platform/Dib.h"
#include "platform/GpuContext.h"

class System;
class MapSceneEntity;

// Result codes of the device, as the game knows them.
namespace GrResult {
inline constexpr int32_t Ok = 0;
inline constexpr int32_t Fail = static_cast<int32_t>(0x80004005u);
inline constexpr int32_t NotImplemented = static_cast<int32_t>(0x80004001u);
inline constexpr int32_t InvalidArgument = static_cast<int32_t>(0x80070057u);
inline constexpr int32_t OutOfMemory = static_cast<int32_t>(0x8007000Eu);
inline constexpr int32_t DeviceRemoved = static_cast<int32_t>(0x887A0005u);
inline constexpr int32_t DeviceHung = static_cast<int32_t>(0x887A0006u);
inline constexpr int32_t DeviceReset = static_cast<int32_t>(0x887A0007u);
}  // namespace GrResult

class CDx_Gr {
public:
    static constexpr int kBatchCapacity = 14970;
    static constexpr uint32_t kMaxDrawn = kBatchCapacity - 1;  // the last entry is a spare
    static constexpr int kBlendStates = 10;
    static constexpr int kOpaqueCopyState = 7;  // how state 1 is drawn (see CreateBlendStates)

    virtual ~CDx_Gr() = default;

    // Copies the System and game-state pointers in.
    void Init(System* system, MapSceneEntity* mapScene);
    // The device on the main window. Negative on failure (-1: a shader file is missing),
    // 1 on success.
    int CreateDevice();
    // Releases every device object and texture slot. Always true.
    bool ReleaseAll();
    // Forgets every device object and slot without releasing them.
    void ClearPointers();
    // Draws the batch and presents; the present result.
    int Render();
    void SetFullscreen();
    // The device check of the main loop: 0 when the device is fine or was re-created,
    // else the reason or the failing result.
    int CheckDeviceLost();

    // Appends one quad to the batch. Always 1.
    int DrawSprite(const SpriteRecord* sprite);
    // Empties the batch (the blend modes keep their values).
    void ClearSprites();
    // Records slot, colour and mode of one entry without vertices.
    void AddSpriteEntry(int slot, uint32_t colour, int blendMode);

    void ReleaseTexture(int slot);
    // Texture makers: nonzero on success, 0 on failure (the slot keeps what it held).
    int CreateTextureRgbaFromIndexed(int slot, const platform::DibSection* bitmap);
    int CreateTexture5551FromIndexed(int slot, const platform::DibSection* bitmap);
    int CreateTextureRgbaFromBitmap32(int slot, const platform::DibSection* bitmap, int width,
                                      int height);
    int CreateTexture5551FromBitmap16(int slot, const platform::DibSection* bitmap, int width,
                                      int height);

    // The blend state (1, 2, 3 or 6) of a quad of this colour and mode, and its factor.
    static int ChooseBlendState(uint32_t colour, int blendMode, float factor[4]);

    // Whether a slot holds a texture, and a number that changes whenever its texture does.
    bool HasTexture(int slot) const;
    uint32_t SlotSerial(int slot) const;
    // Consecutive quads of one texture, blend state and factor go in one draw call
    // (the default); off, every quad is a call of its own. The pixels are the same.
    void SetDrawMerging(bool merge) { mergeDraws_ = merge; }
    // The next Render reads its frame back before presenting; RGBA rows top first.
    void RequestCapture() { device_.RequestCapture(); }
    bool CapturedFrame(std::vector<uint8_t>& rgba, int& width, int& height) const {
        return device_.CapturedFrame(rgba, width, height);
    }
    // Benchmarks: the device's context current again, and waiting for the frame.
    void MakeCurrent() { device_.MakeCurrent(); }
    void Finish() { device_.Finish(); }
    // Test hook: the device reports itself hung, reset or removed until re-created.
    void SimulateDeviceState(platform::GpuDeviceState state) { device_.SimulateDeviceState(state); }
    // Test hooks: the next present is slow by `ms`; the frames presented so far.
    void SimulateSlowPresent(uint32_t ms) { device_.SimulateSlowPresent(ms); }
    uint32_t PresentCount() const { return device_.PresentCount(); }

    // The batch, readable by tests and benchmarks.
    uint32_t batchCount = 0;
    int32_t batchSlot[kBatchCapacity] = {};
    uint32_t batchColour[kBatchCapacity] = {};
    int32_t batchBlend[kBatchCapacity] = {};
    platform::GpuVertex vertices[kBatchCapacity][4] = {};

private:
    int LoadShaderSource(const char16_t* name, std::string& source);
    int CreateBlendStates();
    void DrawBatch();
    void SetBlendForEntry(int state, const float factor[4], int& previous);
    int StoreTexture(int slot, platform::GpuTextureFormat format, int width, int height,
                     const void* pixels);

    System* system_ = nullptr;
    MapSceneEntity* mapScene_ = nullptr;
    platform::GpuContext device_;
    platform::GpuDriver driverType_ = platform::GpuDriver::None;
    platform::GpuTexture textures_[TextureSlot::Count] = {};
    uint32_t slotSerial_[TextureSlot::Count] = {};
    uint32_t nextSerial_ = 0;
    bool mergeDraws_ = true;
    bool removedBoxShown_ = false;
};
