/*
 * Reads the effect quads back out of the renderer's batches in logical pixels, and compares a text
 * with a recorded golden file line by line.
 */
#include "battle/stage/EffectFixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

std::vector<EffectQuadDrawn> StageEffectTest::EffectQuads() {
    const CDx_Gr& gr = *game().graphics;
    std::vector<EffectQuadDrawn> out;
    for (uint32_t i = 0; i < gr.batchCount; ++i) {
        if (gr.batchSlot[i] != TextureSlot::EffectCells) continue;
        EffectQuadDrawn q{};
        for (int c = 0; c < 4; ++c) {
            const platform::GpuVertex& v = gr.vertices[i][c];
            // Undoes the mapping to device coordinates: x of -1, 0 and 1 becomes 0, 640 and 1280,
            // and y, which points up there, becomes 0 at the top and about 720 at the bottom.
            q.x[c] = (v.x / 0.00078125f + 1280) / 2;
            q.y[c] = (720 - v.y / 0.00138888f) / 2;
        }
        // Corner 1 is the top of the left edge, so this is the cell's top left texel, which IsRing
        // compares.
        q.u = gr.vertices[i][1].u * 512, q.v = gr.vertices[i][1].v * 512;
        q.colour = gr.batchColour[i];
        q.blend = gr.batchBlend[i];
        out.push_back(q);
    }
    return out;
}

void StageEffectTest::ExpectGolden(const std::string& name, const std::string& text) {
    const std::string path = std::string(TAVIN_SOURCE_DIR) + "/tests/data/effects/" + name;
    // Recording falls through to the comparison, which reads the new file back; the temporary
    // stream is closed by then.
    if (const char* update = std::getenv("TAVIN_UPDATE_GOLDEN"); update && *update == '1') {
        std::ofstream(path, std::ios::binary) << text;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in) << "no golden file " << path;
    std::stringstream golden;
    golden << in.rdbuf();
    std::istringstream want(golden.str()), got(text);
    std::string a, b;
    for (int line = 1; std::getline(want, a); ++line) {
        ASSERT_TRUE(std::getline(got, b)) << name << ": ends before line " << line;
        ASSERT_EQ(a, b) << name << " line " << line;
    }
    EXPECT_FALSE(std::getline(got, b)) << name << ": longer than the golden file";
}
