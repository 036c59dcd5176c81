// EffectPreset: how an action's stage effect looks and moves: how many particles fly, how
// long their trails are, which cell of the effect texture they show and how large, the
// blend mode, the motion and the per-frame turns of the particles' six angles.
#pragma once
#include <cstdint>

// One per-frame change of an angle array: add the value, or store it.
struct AngleRule {
    enum Op : int8_t { None = 0, Add = 1, Set = 2 };
    Op op;
    int16_t value;
};

// The six angle arrays of a particle, in the order the rules name them a..f.
enum class EffectAngle : int32_t {
    OrbitZ = 0,   // a
    OrbitY = 1,   // b
    OrbitX = 2,   // c
    SpriteZ = 3,  // d
    SpriteY = 4,  // e
    SpriteX = 5,  // f
};
inline constexpr int kEffectAngles = 6;

// How the scale follows the action's steps (the step counter n).
enum class EffectScaling : int8_t { Fixed = 0, Shrink12 = 1, Grow6 = 2 };  // 12 - n, 6 + n

struct EffectPreset {
    int32_t particleCount;  // 0..4
    int32_t trailLength;    // points drawn per particle, 1..96
    int32_t cellColumn, cellRow;
    int32_t scaleX, scaleY;  // quarters: 4 is 1.0
    int32_t blendMode;
    int32_t orbit;
    int32_t drift;     // drift motion when orbit is clear; anchors a single effect on its target
    int32_t sweep;     // a projectile flies straight across its side; anchors on the target
    int32_t wave;      // a projectile bobs up and down
    int32_t keepTilt;  // no rotation about the horizontal axis
    int32_t flip;
    int32_t radius;  // the origin's x at the restart
    int32_t driftY;
    int32_t driftStepX, driftStepY;
    AngleRule rules[kEffectAngles];
    EffectScaling scaling;
    bool enemyFlips;  // flip 1 when an enemy casts it
};

// What the choice of a preset reads of the acting battler and the action.
struct EffectPresetInputs {
    int32_t magicId;
    int32_t itemId;
    int32_t itemRanOut;
    int32_t notEnoughMpEn;
    int32_t actionStep;
    bool enemyCaster;
    int32_t stepCounter;  // n of the scaling presets
};

const EffectPreset& DefaultEffectPreset();
const EffectPreset& ItemEffectPreset();
const EffectPreset& NoEffectPreset();
// The row of magic id `id`, the Default for an id without one.
const EffectPreset& MagicEffectPreset(int32_t id);

// The preset an action shows this frame: the failure, the item, the magic or the Default,
// with the step-dependent rows, the scaling and an enemy caster's mirroring resolved.
EffectPreset ChooseEffectPreset(const EffectPresetInputs& in);
