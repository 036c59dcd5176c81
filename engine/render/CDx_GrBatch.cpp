// CDx_Gr: sprites to quads in the batch, and the blend state of each quad.
#include <cstring>

#include "engine/System.h"
#include "engine/render/CDx_Gr.h"
#include "state/MapSceneEntity.h"

namespace {

// Position in pixels, relative to the pivot until DrawSprite translates it; u and v are fractions
// of the texture.
struct Corner {
    float x, y, z;
    float u, v;
};

// Texture coordinates of the corners BL, TL, BR, TR by flip, with the texel bias.
void MapTexels(int flip, float u0, float u1, float v0, float v1, float b, Corner c[4]) {
    // Flip 1 mirrors u, 2 mirrors v, 3 both; any other value draws unflipped. The bias signs
    // differ by case, so the cases do not reduce to swapping edges.
    switch (flip) {
        case 1:
            c[0].u = u1 - b, c[0].v = v1 + b;
            c[1].u = u1 - b, c[1].v = v0 + b;
            c[2].u = u0 - b, c[2].v = v1 + b;
            c[3].u = u0 - b, c[3].v = v0 + b;
            break;
        case 2:
            c[0].u = u0 + b, c[0].v = v0 - b;
            c[1].u = u0 + b, c[1].v = v1 + b;
            c[2].u = u1 + b, c[2].v = v0 - b;
            c[3].u = u1 + b, c[3].v = v1 + b;
            break;
        case 3:
            c[0].u = u1 + b, c[0].v = v0 - b;
            c[1].u = u1 + b, c[1].v = v1 + b;
            c[2].u = u0 - b, c[2].v = v0 - b;
            c[3].u = u0 - b, c[3].v = v1 + b;
            break;
        default:
            c[0].u = u0 + b, c[0].v = v1 + b;
            c[1].u = u0 + b, c[1].v = v0 + b;
            c[2].u = u1 + b, c[2].v = v1 + b;
            c[3].u = u1 + b, c[3].v = v0 + b;
            break;
    }
}

// Turns the corners in the screen plane, then about the y axis, then about the x axis.
void Rotate(const AssetTables& t, const SpriteRecord& s, Corner c[4]) {
    // Angles are 8-bit: a value outside 0..255 is taken modulo a turn.
    const auto cz = static_cast<float>(t.cosTable[s.rotZ & 255]);
    const auto sz = static_cast<float>(t.sinTable[s.rotZ & 255]);
    const auto cy = static_cast<float>(t.cosTable[s.rotY & 255]);
    const auto sy = static_cast<float>(t.sinTable[s.rotY & 255]);
    const auto cx = static_cast<float>(t.cosTable[s.rotX & 255]);
    const auto sx = static_cast<float>(t.sinTable[s.rotX & 255]);
    for (int k = 0; k < 4; ++k) {
        // With cosine 0 and sine 1, corner (10, 0) goes to (0, 10): clockwise on screen, as y
        // grows downwards.
        const float x1 = c[k].x * cz - c[k].y * sz;
        const float y1 = c[k].y * cz + c[k].x * sz;
        // The 0.5 here and in z1 stands in for c[k].z, which DrawSprite sets to 0.5 on all four
        // corners; the two must change together.
        const float x2 = x1 * cy + 0.5f * sy;
        const float z1 = 0.5f * cy - x1 * sy;
        const float y2 = y1 * cx - z1 * sx;
        const float z2 = z1 * cx + y1 * sx;
        c[k].x = x2;
        c[k].y = y2;
        c[k].z = z2;
    }
}

}  // namespace

int CDx_Gr::DrawSprite(const SpriteRecord* sprite) {
    const SpriteRecord& s = *sprite;
    // 1. The entry; beyond the last drawn one the spare entry is overwritten.
    const uint32_t i = batchCount;
    batchSlot[i] = s.textureSlot;
    batchColour[i] = s.colour;
    batchBlend[i] = s.blendMode;
    // The count stops at 14969, so the index stays inside the arrays and Render, which draws
    // entries below the count, skips the spare.
    if (batchCount < kMaxDrawn) ++batchCount;

    // 2. Texture coordinates.
    const float scale = s.textureSlot < TextureSlot::FirstSmall ? 1.0f / 512 : 1.0f / 128;
    const float bias = system_ != nullptr ? system_->runtime.texelBias : 0.0f;
    // The slot number alone picks the divisor: srcX 64 with srcWidth 32 gives 0.125 to 0.1875 at
    // 1/512, but 0.5 to 0.75 at 1/128.
    const float u0 = static_cast<float>(s.srcX) * scale;
    const float u1 = static_cast<float>(s.srcX + s.srcWidth) * scale;
    const float v0 = static_cast<float>(s.srcY) * scale;
    const float v1 = static_cast<float>(s.srcY + s.srcHeight) * scale;
    Corner c[4];
    MapTexels(s.flip, u0, u1, v0, v1, bias, c);

    // 3. Corners about the pivot.
    const float left = -s.pivotX * s.scaleX;
    // Scaling leaves the pivot in place. Width 100, pivotX 50 and scaleX 2 give -100 to 100; with
    // x 200 the quad spans 150 to 350.
    const float right = (static_cast<float>(s.width) - s.pivotX) * s.scaleX;
    const float top = -s.pivotY * s.scaleY;
    const float bottom = (static_cast<float>(s.height) - s.pivotY) * s.scaleY;
    c[0].x = left, c[0].y = bottom;
    c[1].x = left, c[1].y = top;
    c[2].x = right, c[2].y = bottom;
    c[3].x = right, c[3].y = top;
    for (Corner& k : c) k.z = 0.5f;

    // 4. Rotation.
    const bool rotated = s.rotZ != 0 || s.rotY != 0 || s.rotX != 0;
    // Without a map scene there are no tables and the corners stay unturned, though the depth
    // offset below still applies.
    if (rotated && mapScene_ != nullptr) Rotate(*mapScene_->GetAssetTables(), s, c);

    // 5..7. Translate to the pivot point, to clip space; the colour.
    const float px = static_cast<float>(s.x) + s.pivotX;
    const float py = static_cast<float>(s.y) + s.pivotY;
    // Dividing by 256 makes a full channel 0.99609375, not 1, as in ChooseBlendState.
    const float r = static_cast<float>((s.colour >> 16) & 255) / 256;
    const float g = static_cast<float>((s.colour >> 8) & 255) / 256;
    const float b = static_cast<float>(s.colour & 255) / 256;
    const float a = static_cast<float>(s.colour >> 24) / 256;
    // 8. Corners in the order BL, TL, BR, TR.
    for (int k = 0; k < 4; ++k) {
        platform::GpuVertex& v = vertices[i][k];
        const float x = c[k].x + px;
        const float y = c[k].y + py;
        // Maps 0..1280 to -1..1, and y 0..720 to just under 1 down to just above -1, flipped
        // because clip space points up.
        v.x = (2 * x - 1280) * 0.00078125f;
        v.y = (720 - 2 * y) * 0.00138888f;
        // Unrotated quads all get 0.00005. The offset keeps a turned corner's z from -8192 to 1808
        // within 0..1.
        v.z = c[k].z * 0.0001f + (rotated ? 0.8192f : 0.0f);
        v.r = r, v.g = g, v.b = b, v.a = a;
        v.u = c[k].u, v.v = c[k].v;
    }
    return 1;
}

// Zeroing the vertices matters to AddSpriteEntry, which writes none: its entry would otherwise
// show the quad left at that index.
void CDx_Gr::ClearSprites() {
    batchCount = 0;
    std::memset(batchSlot, 0, sizeof(batchSlot));
    std::memset(batchColour, 0, sizeof(batchColour));
    std::memset(vertices, 0, sizeof(vertices));
}

// The entry takes a place in the drawing order, so it can end a run that DrawBatch would merge.
void CDx_Gr::AddSpriteEntry(int slot, uint32_t colour, int blendMode) {
    batchSlot[batchCount] = slot;
    batchColour[batchCount] = colour;
    batchBlend[batchCount] = blendMode;
    if (batchCount < kMaxDrawn) ++batchCount;
}

int CDx_Gr::ChooseBlendState(uint32_t colour, int blendMode, float factor[4]) {
    const uint32_t red = (colour >> 16) & 255;
    const uint32_t green = (colour >> 8) & 255;
    const uint32_t blue = colour & 255;
    const uint32_t alpha = colour >> 24;
    const float a = static_cast<float>(alpha) / 256;
    // Colour is premultiplied by alpha for the constant blend factor: 0x80FF0000 gives about
    // (0.498, 0, 0, 0.5).
    factor[0] = static_cast<float>(red) / 256 * a;
    factor[1] = static_cast<float>(green) / 256 * a;
    factor[2] = static_cast<float>(blue) / 256 * a;
    factor[3] = a;
    const auto mode = static_cast<BlendMode>(blendMode);
    // The order of tests matters: a translucent Normal quad must leave here, or a white one would
    // reach the next test and be copied opaquely. Normal 0xFFFFFFFF then gives 1, and Normal
    // 0xFF804020 gives 3.
    if (mode == BlendMode::Normal && alpha != 255) return 2;
    if (red == 255 && green == 255 && blue == 255) return mode == BlendMode::Overlay ? 6 : 1;
    if (mode == BlendMode::Normal) return 3;
    if (mode == BlendMode::Overlay) return 6;
    // Modes other than Normal and Overlay end in state 1 whatever their colour or alpha.
    return 1;
}
