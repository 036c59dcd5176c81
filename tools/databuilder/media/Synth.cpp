/*
 * Renders voices into a stereo buffer by adding them sample by sample. Each voice passes from
 * oscillator through low-pass filter and envelope to the two panned channels. Play adds to the
 * buffer while CopyFrames overwrites it, so the order of these calls matters; Interleaved then
 * reads out the result without changing it.
 */
#include "tools/databuilder/media/Synth.h"

#include <cmath>

#include "tools/databuilder/media/Sound.h"

namespace media {

namespace {

constexpr float kTwoPi = 6.28318531f;

float Oscillator(Wave wave, float phase, NoiseSource& noise) {
    float p = phase - std::floor(phase);
    switch (wave) {
        case Wave::Sine: return std::sin(kTwoPi * p);
        case Wave::Square: return p < 0.5f ? 0.7f : -0.7f;
        case Wave::Pulse25: return p < 0.25f ? 0.7f : -0.7f;
        case Wave::Saw: return 2.0f * p - 1.0f;
        case Wave::Triangle: return p < 0.5f ? 4.0f * p - 1.0f : 3.0f - 4.0f * p;
        case Wave::Noise: return noise.Next();
    }
    return 0;
}

// A note released early fades from the level it had reached, not from sustain. With attack 0.002,
// decay 0.08, sustain 0.3 and held 0.03, that level is about 0.755; halfway through the release it
// is about 0.38.
float EnvelopeAt(const Envelope& e, float t, float held) {
    float level;
    if (t < e.attack) level = t / e.attack;
    else if (t < e.attack + e.decay) level = 1.0f - (1.0f - e.sustain) * (t - e.attack) / e.decay;
    else level = e.sustain;
    if (t > held) {
        float r = (t - held) / e.release;
        // The level at the moment of release fades out.
        float atRelease = held < e.attack ? held / e.attack
                          : held < e.attack + e.decay
                              ? 1.0f - (1.0f - e.sustain) * (held - e.attack) / e.decay
                              : e.sustain;
        level = r >= 1.0f ? 0.0f : atRelease * (1.0f - r);
    }
    return level;
}

}  // namespace

float NoteFrequency(int midiNote) { return 440.0f * std::pow(2.0f, (midiNote - 69) / 12.0f); }

int Frames(float seconds) { return static_cast<int>(seconds * kSampleRate); }

void Mix::Play(int start, const Voice& v) {
    const float total = v.seconds + v.envelope.release;
    const int frames = media::Frames(total);
    NoiseSource noise(v.seed);
    float phase = 0, filtered = 0;
    // Coefficient of a one-pole low-pass; 1 lets the signal through unfiltered.
    const float alpha = v.lowpass > 0 ? 1.0f - std::exp(-kTwoPi * v.lowpass / kSampleRate) : 1.0f;
    // Equal-power panning: the squares of both gains add up to gain squared at any pan from -1 to
    // 1.
    const float gainL = v.gain * std::sqrt(0.5f * (1.0f - v.pan));
    const float gainR = v.gain * std::sqrt(0.5f * (1.0f + v.pan));
    for (int i = 0; i < frames; ++i) {
        int at = start + i;
        if (at >= Frames()) break;
        float t = static_cast<float>(i) / kSampleRate;
        float f = v.frequency;
        if (v.endFrequency > 0) f += (v.endFrequency - v.frequency) * std::min(1.0f, t / v.seconds);
        if (v.vibrato > 0) f *= std::pow(2.0f, v.vibrato * std::sin(kTwoPi * 5.0f * t) / 12.0f);
        // Phase is accumulated rather than computed from t, so slides and vibrato bend the pitch
        // without jumps in the wave.
        phase += f / kSampleRate;
        float s = Oscillator(v.wave, phase, noise);
        filtered += alpha * (s - filtered);
        float out = filtered * EnvelopeAt(v.envelope, t, v.seconds);
        // A negative start still runs the oscillator and filter, so the voice enters mid-sound.
        if (at >= 0) {
            left_[at] += out * gainL;
            right_[at] += out * gainR;
        }
    }
}

// Copies forwards, so an overlapping later target repeats the pattern: from 0, to 2, count 4
// repeats frames 0 and 1 twice.
void Mix::CopyFrames(int from, int to, int count) {
    for (int i = 0; i < count && to + i < Frames() && from + i < Frames(); ++i) {
        left_[to + i] = left_[from + i];
        right_[to + i] = right_[from + i];
    }
}

std::vector<float> Mix::Interleaved(float masterGain) const {
    std::vector<float> out(left_.size() * 2);
    for (size_t i = 0; i < left_.size(); ++i) {
        // tanh keeps loud overlaps within -1..1 by bending them smoothly instead of clipping.
        out[2 * i] = std::tanh(left_[i] * masterGain);
        out[2 * i + 1] = std::tanh(right_[i] * masterGain);
    }
    return out;
}

}  // namespace media
