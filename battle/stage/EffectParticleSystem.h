// EffectParticleSystem: the trail points of one stage effect (four particles of 96 points
// each), two of which head the battle record's work area.
#pragma once
#include <cstdint>

inline constexpr int kEffectParticles = 4;
inline constexpr int kTrailPointsPerParticle = 96;
inline constexpr int kTrailElements = kEffectParticles * kTrailPointsPerParticle;

// 1,181 ints. Point i (0..96) of particle p is element 96p + i of each trail array, so the
// last point of one particle is the first of the next, and the last point of particle 3 runs
// on into the next array (x into y, y into z, z into the spare).
struct EffectParticleSystem {
    int32_t orbitAngleZ[kEffectParticles];  // 8-bit angles of a new trail point
    int32_t orbitAngleY[kEffectParticles];
    int32_t orbitAngleX[kEffectParticles];
    int32_t spriteRotZ[kEffectParticles];  // the particle quads' rotations
    int32_t spriteRotY[kEffectParticles];
    int32_t spriteRotX[kEffectParticles];
    int32_t trailX[kTrailElements];  // element 0 of the main system holds its spin
    int32_t trailY[kTrailElements];
    int32_t trailZ[kTrailElements];
    int32_t spare[2];
    int32_t originZ;  // stays 0
    int32_t originY;
    int32_t originX;

    // Point i (0..96) of particle p (0..3), as laid out above.
    int32_t& PointX(int p, int i) { return TrailElement(0, p, i); }
    int32_t& PointY(int p, int i) { return TrailElement(1, p, i); }
    int32_t& PointZ(int p, int i) { return TrailElement(2, p, i); }
    int32_t PointX(int p, int i) const { return Self().TrailElement(0, p, i); }
    int32_t PointY(int p, int i) const { return Self().TrailElement(1, p, i); }
    int32_t PointZ(int p, int i) const { return Self().TrailElement(2, p, i); }
    // Angle array 0..5 (orbit z, y, x, then sprite z, y, x) of particle p.
    int32_t& Angle(int array, int p);
    // The main system's orbit turn per frame.
    int32_t& Spin() { return trailX[0]; }

private:
    int32_t& TrailElement(int lane, int p, int i);
    EffectParticleSystem& Self() const { return const_cast<EffectParticleSystem&>(*this); }
};
static_assert(sizeof(EffectParticleSystem) == 1181 * 4);
