// Every preset over its whole action, one line per row against a recorded table
// (TAVIN_UPDATE_GOLDEN=1 records it again): a digest of both particle systems, the colours
// and blend modes, and every quad drawn, frame by frame, for each magic id cast by a member
// and by an enemy, an item, and the failures. Any change to a preset's values changes its
// line.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <sstream>
#include <string>

#include "battle/stage/EffectFixture.h"

namespace {

// FNV-1a over the bytes fed in.
class Digest {
public:
    void Add(const void* data, size_t size) {
        const auto* bytes = static_cast<const uint8_t*>(data);
        for (size_t i = 0; i < size; ++i) hash_ = (hash_ ^ bytes[i]) * 0x100000001B3ull;
    }
    void Add(int64_t value) { Add(&value, sizeof(value)); }
    std::string Hex() const {
        char text[17];
        std::snprintf(text, sizeof(text), "%016llx", static_cast<unsigned long long>(hash_));
        return text;
    }

private:
    uint64_t hash_ = 0xCBF29CE484222325ull;
};

class EffectPresetTrails : public StageEffectTest {
protected:
    // A fresh battle's effect state, so that each line stands on its own.
    void FreshEffect() {
        std::memset(&battle().mainEffect, 0, sizeof(EffectParticleSystem));
        std::memset(&battle().ringEffect, 0, sizeof(EffectParticleSystem));
        g_trailColour[0] = g_trailColour[1] = kEffectRestColour;
        g_effectBlendMode = g_ringBlendMode = g_effectStepCounter = g_wavePhase = 0;
        g_projectilePos[0] = g_projectilePos[1] = 0.0;
        battle().itemRanOut = battle().notEnoughMpEn = 0;
    }

    // The whole action as a digest.
    std::string Trail() {
        Digest d;
        RunAction([&](int32_t step, int32_t frame, const std::vector<EffectQuadDrawn>&) {
            d.Add(step), d.Add(frame);
            d.Add(&battle().mainEffect, sizeof(EffectParticleSystem));
            d.Add(&battle().ringEffect, sizeof(EffectParticleSystem));
            d.Add(g_trailColour[0]), d.Add(g_trailColour[1]);
            d.Add(g_effectBlendMode), d.Add(g_ringBlendMode);
            const CDx_Gr& gr = *game().graphics;
            for (uint32_t i = 0; i < gr.batchCount; ++i) {
                if (gr.batchSlot[i] != TextureSlot::EffectCells) continue;
                for (const platform::GpuVertex& v : gr.vertices[i]) {
                    d.Add(std::lround((v.x / 0.00078125f + 1280) / 2));
                    d.Add(std::lround((720 - v.y / 0.00138888f) / 2));
                    d.Add(std::lround(v.u * 512)), d.Add(std::lround(v.v * 512));
                }
                d.Add(gr.batchColour[i]), d.Add(gr.batchBlend[i]);
            }
        });
        return d.Hex();
    }

    // Every row: member 0 on foe 1, then foe 2 on member 1, with each magic id; an item;
    // an item run out; too little MP or EN.
    std::string Table() {
        std::ostringstream out;
        for (int32_t id = 0; id <= 118; ++id) {
            FreshEffect();
            Cast(id, TargetSide::Opponents, 1);
            out << "member magic " << id << " " << Trail() << "\n";
        }
        for (int32_t id = 0; id <= 118; ++id) {
            FreshEffect();
            EnemyCasts(id, TargetSide::Opponents, 1);
            out << "enemy magic " << id << " " << Trail() << "\n";
        }
        FreshEffect();
        Cast(0, TargetSide::OwnSide, 2, false, 5);
        out << "member item " << Trail() << "\n";
        FreshEffect();
        battle().itemRanOut = 1;
        out << "member item run out " << Trail() << "\n";
        FreshEffect();
        Cast(43, TargetSide::Opponents, 1);
        battle().notEnoughMpEn = 1;
        out << "member magic 43 without MP " << Trail() << "\n";
        return out.str();
    }
};

TEST_F(EffectPresetTrails, EveryPresetRowKeepsItsRecordedTrail) {
    ExpectGolden("preset_trails.txt", Table());
}

}  // namespace
