// Sprites to quads: clip-space corners, flips with the texel bias, rotation, texel
// scaling by slot, the batch limit and the blend state of each colour and mode.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <numbers>

#include "engine/System.h"
#include "engine/render/CDx_Gr.h"
#include "state/MapSceneEntity.h"

namespace {

// Tests the sprite arithmetic without a window or device: DrawSprite fills the vertex and batch
// arrays in memory, and the tests read them directly. Init has to come before the first
// DrawSprite, as it hands over the bias and the angle tables.
class SpriteQuad : public ::testing::Test {
protected:
    void SetUp() override {
        for (int k = 0; k < 256; ++k) {
            scene->assetTables.cosTable[k] = std::cos(k * std::numbers::pi / 128);
            scene->assetTables.sinTable[k] = std::sin(k * std::numbers::pi / 128);
        }
        system->runtime.texelBias = 0.0f;
        renderer->Init(system.get(), scene.get());
    }
    // A 64x32 sprite of source (64, 128, 64, 32) at (100, 200), untinted, unscaled.
    static SpriteRecord Sprite() {
        SpriteRecord s{};
        s.x = 100, s.y = 200, s.width = 64, s.height = 32;
        s.srcX = 64, s.srcY = 128, s.srcWidth = 64, s.srcHeight = 32;
        s.scaleX = 1, s.scaleY = 1, s.colour = 0xFFFFFFFF, s.textureSlot = 10;
        return s;
    }
    // Returns the four corners of the i-th sprite drawn since the last ClearSprites.
    const platform::GpuVertex* Quad(int i = 0) const { return renderer->vertices[i]; }

    // Members are destroyed in reverse order, so the renderer goes before the two objects whose
    // raw pointers it was given.
    std::unique_ptr<System> system = std::make_unique<System>();
    std::unique_ptr<MapSceneEntity> scene = std::make_unique<MapSceneEntity>();
    std::unique_ptr<CDx_Gr> renderer = std::make_unique<CDx_Gr>();
};

// The order of the corners within a quad's four vertices.
constexpr int BL = 0, TL = 1, BR = 2, TR = 3;

TEST_F(SpriteQuad, FullScreenSpriteCoversClipSpace) {
    SpriteRecord s{};
    s.width = 1280, s.height = 720, s.scaleX = 1, s.scaleY = 1, s.colour = 0xFFFFFFFF;
    renderer->DrawSprite(&s);
    const platform::GpuVertex* q = Quad();
    EXPECT_FLOAT_EQ(q[BL].x, -1.0f);
    // Pixels become clip space as (2x - 1280) * 0.00078125 and (720 - 2y) * 0.00138888. The first
    // factor is exactly 1/1280, the second slightly less than 1/720, so y stops at 0.9999936
    // instead of 1.
    EXPECT_FLOAT_EQ(q[BL].y, -0.9999936f);
    EXPECT_FLOAT_EQ(q[TL].x, -1.0f);
    EXPECT_FLOAT_EQ(q[TL].y, 0.9999936f);
    EXPECT_FLOAT_EQ(q[BR].x, 1.0f);
    EXPECT_FLOAT_EQ(q[BR].y, -0.9999936f);
    EXPECT_FLOAT_EQ(q[TR].x, 1.0f);
    EXPECT_FLOAT_EQ(q[TR].y, 0.9999936f);
    for (int k = 0; k < 4; ++k) {
        EXPECT_FLOAT_EQ(q[k].z, 0.00005f);
        // Colour bytes are divided by 256, so a full channel is just below 1.
        EXPECT_FLOAT_EQ(q[k].r, 255.0f / 256);
        EXPECT_FLOAT_EQ(q[k].a, 255.0f / 256);
    }
}

// The texel rectangle of each corner by flip, with bias 0: U0 .. U1 = 64 .. 128 and
// V0 .. V1 = 128 .. 160 texels of a 512-texel slot.
TEST_F(SpriteQuad, FlipsMirrorTheSourceExactlyWithoutBias) {
    struct Case {
        int flip;
        float u[4];  // BL, TL, BR, TR in texels
        float v[4];
    };
    const Case cases[] = {
        {0, {64, 64, 128, 128}, {160, 128, 160, 128}},
        {1, {128, 128, 64, 64}, {160, 128, 160, 128}},
        {2, {64, 64, 128, 128}, {128, 160, 128, 160}},
        {3, {128, 128, 64, 64}, {128, 160, 128, 160}},
        {4, {64, 64, 128, 128}, {160, 128, 160, 128}},  // as 0
        {-1, {64, 64, 128, 128}, {160, 128, 160, 128}},
    };
    for (const Case& c : cases) {
        // Empties the batch so that this case's sprite is quad 0 again.
        renderer->ClearSprites();
        SpriteRecord s = Sprite();
        s.flip = c.flip;
        renderer->DrawSprite(&s);
        for (int k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(Quad()[k].u * 512, c.u[k]) << "flip " << c.flip << " corner " << k;
            EXPECT_FLOAT_EQ(Quad()[k].v * 512, c.v[k]) << "flip " << c.flip << " corner " << k;
        }
    }
}

// The bias goes the way the corner table gives it, including the uneven flip 3.
TEST_F(SpriteQuad, TexelBiasSignsFollowTheCornerTable) {
    system->runtime.texelBias = 0.25f;
    struct Case {
        int flip;
        float du[4];
        float dv[4];
    };
    const Case cases[] = {
        {0, {+1, +1, +1, +1}, {+1, +1, +1, +1}},
        {1, {-1, -1, -1, -1}, {+1, +1, +1, +1}},
        {2, {+1, +1, +1, +1}, {-1, +1, -1, +1}},
        {3, {+1, +1, -1, -1}, {-1, +1, -1, +1}},
    };
    for (const Case& c : cases) {
        renderer->ClearSprites();
        SpriteRecord s = Sprite();
        s.flip = c.flip;
        renderer->DrawSprite(&s);
        // The same sprite is drawn again without bias as quad 1. Subtracting it from quad 0
        // cancels the source position and leaves the bias alone, which is added to u and v
        // directly and not divided by the slot's 512 texels. It is then put back for the next
        // case.
        system->runtime.texelBias = 0.0f;
        SpriteRecord plain = s;
        renderer->DrawSprite(&plain);
        system->runtime.texelBias = 0.25f;
        for (int k = 0; k < 4; ++k) {
            EXPECT_FLOAT_EQ(Quad(0)[k].u - Quad(1)[k].u, 0.25f * c.du[k]) << c.flip << "/" << k;
            EXPECT_FLOAT_EQ(Quad(0)[k].v - Quad(1)[k].v, 0.25f * c.dv[k]) << c.flip << "/" << k;
        }
    }
}

TEST_F(SpriteQuad, QuarterTurnAboutTheCentre) {
    SpriteRecord s = Sprite();
    s.pivotX = 32, s.pivotY = 16;  // centre (132, 216)
    s.rotZ = 64;
    renderer->DrawSprite(&s);
    // Turned by 90 degrees: the 64x32 quad stands 32 wide and 64 high about the centre,
    // its bottom-left corner (-32, +16) now at (-16, -32).
    const float px[4] = {132 - 16, 132 + 16, 132 - 16, 132 + 16};
    // An offset (x, y) from the centre turns into (-y, x). The top-left corner (-32, -16) goes to
    // (16, -32), which is pixel (148, 184), the second entry of both arrays.
    const float py[4] = {216 - 32, 216 - 32, 216 + 32, 216 + 32};
    for (int k = 0; k < 4; ++k) {
        // The table's cosine of 90 degrees is not exactly 0, hence a tolerance instead of float
        // equality.
        EXPECT_NEAR(Quad()[k].x, (2 * px[k] - 1280) * 0.00078125f, 1e-5) << k;
        EXPECT_NEAR(Quad()[k].y, (720 - 2 * py[k]) * 0.00138888f, 1e-5) << k;
        EXPECT_NEAR(Quad()[k].z, 0.8192f, 1e-4) << k;
    }
}

TEST_F(SpriteQuad, ScaleAndPivot) {
    SpriteRecord s = Sprite();
    // The pivot is added to the position unscaled, and the distances from it are scaled. The right
    // edge is 110 + (64 - 10) * 2 = 218 and the bottom edge 204 + (32 - 4) * 0.5 = 218.
    s.pivotX = 10, s.pivotY = 4, s.scaleX = 2, s.scaleY = 0.5f;
    renderer->DrawSprite(&s);
    // Pivot point (110, 204); corners at -10*2 .. 54*2 across, -4*0.5 .. 28*0.5 down.
    EXPECT_FLOAT_EQ(Quad()[TL].x, (2 * 90.0f - 1280) * 0.00078125f);
    EXPECT_FLOAT_EQ(Quad()[TL].y, (720 - 2 * 202.0f) * 0.00138888f);
    EXPECT_FLOAT_EQ(Quad()[BR].x, (2 * 218.0f - 1280) * 0.00078125f);
    EXPECT_FLOAT_EQ(Quad()[BR].y, (720 - 2 * 218.0f) * 0.00138888f);
}

TEST_F(SpriteQuad, TexelScaleChangesAtSlot528) {
    SpriteRecord s = Sprite();
    s.textureSlot = 527;
    renderer->DrawSprite(&s);
    s.textureSlot = 528;
    renderer->DrawSprite(&s);
    // Texel 128 is a quarter of a 512-texel slot but the far edge of a 128-texel one, so the same
    // source gives 0.25 at slot 527 and 1 at slot 528.
    EXPECT_FLOAT_EQ(Quad(0)[TR].u, 128.0f / 512);
    EXPECT_FLOAT_EQ(Quad(1)[TR].u, 128.0f / 128);
    EXPECT_FLOAT_EQ(Quad(1)[TL].v, 128.0f / 128);
}

TEST_F(SpriteQuad, TheBatchDrawsAtMost14969Quads) {
    SpriteRecord s = Sprite();
    for (int i = 0; i < 14969; ++i) renderer->DrawSprite(&s);
    EXPECT_EQ(renderer->batchCount, 14969u);
    // The 14,970th and later sprites land in the spare entry, which is never drawn.
    s.textureSlot = 77;
    renderer->DrawSprite(&s);
    s.textureSlot = 78;
    renderer->DrawSprite(&s);
    EXPECT_EQ(renderer->batchCount, 14969u);
    // Entry 14968 is the last one drawn and keeps its slot 10. The spare entry after it is
    // overwritten by each surplus sprite, so it holds 78, not 77, and the count stays put.
    EXPECT_EQ(renderer->batchSlot[14968], 10);
    EXPECT_EQ(renderer->batchSlot[14969], 78);
    renderer->ClearSprites();
    EXPECT_EQ(renderer->batchCount, 0u);
    // Clearing resets the spare entry too, although the count never included it.
    EXPECT_EQ(renderer->batchSlot[14969], 0);
}

TEST(BlendStateChoice, EachColourAndMode) {
    struct Case {
        uint32_t colour;
        int mode;
        int state;
    };
    // Mode 0 goes by the colour, alpha in the top byte: opaque white gives state 1, an opaque tint
    // 3, a lower alpha 2. In these cases mode 1 gives 6 for every colour, and the other modes, -1
    // and 7 included, give 1.
    const Case cases[] = {
        {0x80FFFFFF, 0, 2}, {0xFFFFFFFF, 0, 1}, {0xFFFF0000, 0, 3}, {0x00000000, 0, 2},
        {0xFFFFFFFF, 1, 6}, {0x80FF0000, 1, 6}, {0xFF102030, 1, 6}, {0x80FFFFFF, 1, 6},
        {0xFFFFFFFF, 2, 1}, {0x80FF0000, 2, 1}, {0xFF102030, 7, 1}, {0x40FFFFFF, -1, 1},
    };
    for (const Case& c : cases) {
        float factor[4];
        EXPECT_EQ(CDx_Gr::ChooseBlendState(c.colour, c.mode, factor), c.state)
            << std::hex << c.colour << " mode " << c.mode;
    }
    float f[4];
    CDx_Gr::ChooseBlendState(0x80FFFFFF, 0, f);
    // The factor's colour channels are scaled by alpha: 255/256 * 128/256 is about 0.498, while
    // the alpha itself stays 128/256 = 0.5.
    EXPECT_NEAR(f[0], 0.498, 0.0005);
    EXPECT_NEAR(f[1], 0.498, 0.0005);
    EXPECT_NEAR(f[2], 0.498, 0.0005);
    EXPECT_FLOAT_EQ(f[3], 0.5f);
}

}  // namespace
