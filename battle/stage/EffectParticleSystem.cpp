/*
 * Turns a particle and a point or angle array number into a reference to one element of the
 * record's flat arrays, so reads and writes share a single indexing rule.
 */
#include "battle/stage/EffectParticleSystem.h"

int32_t& EffectParticleSystem::TrailElement(int lane, int p, int i) {
    int element = kTrailPointsPerParticle * p + i;
    // Element 384 of one array is element 0 of the next; past trailZ lies the spare.
    for (; element >= kTrailElements && lane < 3; element -= kTrailElements) ++lane;
    // Point 96 of particle 3 in trailZ starts as element 384 and lands on spare[0].
    if (lane == 3) return spare[element < 2 ? element : 1];
    int32_t* lanes[3] = {trailX, trailY, trailZ};
    return lanes[lane][element];
}

int32_t& EffectParticleSystem::Angle(int array, int p) {
    using Angles = int32_t(EffectParticleSystem::*)[kEffectParticles];
    static constexpr Angles kArrays[6] = {
        &EffectParticleSystem::orbitAngleZ, &EffectParticleSystem::orbitAngleY,
        &EffectParticleSystem::orbitAngleX, &EffectParticleSystem::spriteRotZ,
        &EffectParticleSystem::spriteRotY,  &EffectParticleSystem::spriteRotX};
    return (this->*kArrays[array])[p];
}
