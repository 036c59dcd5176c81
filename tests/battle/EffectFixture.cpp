/*
 * Reads the effect quads back out of the renderer's batches, skipping other textures, and turns
 * vertex and texture coordinates into logical pixels and texels.
 */
#include "battle/EffectFixture.h"

std::vector<EffectQuadDrawn> StageEffectTest::EffectQuads() {
    const CDx_Gr& gr = *game().graphics;
    std::vector<EffectQuadDrawn> out;
    for (uint32_t i = 0; i < gr.batchCount; ++i) {
        if (gr.batchSlot[i] != TextureSlot::EffectCells) continue;
        EffectQuadDrawn q{};
        for (int c = 0; c < 4; ++c) {
            const platform::GpuVertex& v = gr.vertices[i][c];
            // Undoes the -1 to 1 range: x = 0 gives 1280 / 2 = 640.
            q.x[c] = (v.x / 0.00078125f + 1280) / 2;
            q.y[c] = (720 - v.y / 0.00138888f) / 2;
        }
        q.u = gr.vertices[i][1].u * 512, q.v = gr.vertices[i][1].v * 512;
        q.colour = gr.batchColour[i];
        q.blend = gr.batchBlend[i];
        out.push_back(q);
    }
    return out;
}
