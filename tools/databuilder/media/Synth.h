// A small synthesiser for the sample sounds: oscillators, envelopes, a noise source and
// a stereo mix buffer.
#pragma once
#include <cstdint>
#include <vector>

namespace media {

enum class Wave { Sine, Square, Saw, Triangle, Noise, Pulse25 };

// Attack, decay, sustain level and release of a note, in seconds.
struct Envelope {
    float attack = 0.005f, decay = 0.1f, sustain = 0.6f, release = 0.1f;
};

float NoteFrequency(int midiNote);

// A deterministic noise source.
class NoiseSource {
public:
    explicit NoiseSource(uint32_t seed) : state_(seed ? seed : 1) {}
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        return static_cast<float>(state_ >> 8) / 8388608.0f - 1.0f;
    }

private:
    uint32_t state_;
};

// One voice: a note of `seconds` held, then released. The frequency may slide linearly
// to `endFrequency` over the held time; `vibrato` is a depth in semitones at 5 Hz.
struct Voice {
    Wave wave = Wave::Sine;
    float frequency = 440, endFrequency = 0;  // 0: no slide
    float seconds = 0.25f;
    float gain = 0.3f;
    float pan = 0;        // -1 left .. 1 right
    float lowpass = 0;    // one-pole cut-off in Hz, 0 for none
    float vibrato = 0;
    Envelope envelope;
    uint32_t seed = 1;    // for noise
};

class Mix {
public:
    explicit Mix(int frames) : left_(frames, 0.0f), right_(frames, 0.0f) {}
    int Frames() const { return static_cast<int>(left_.size()); }

    // Renders the voice starting at sample frame `start` (sounds past the end are cut).
    void Play(int start, const Voice& voice);
    // Copies frames [from, from + count) onto [to, ...), replacing what was there.
    void CopyFrames(int from, int to, int count);
    // Interleaved stereo, soft-limited to -1..1.
    std::vector<float> Interleaved(float masterGain) const;

private:
    std::vector<float> left_, right_;
};

int Frames(float seconds);

}  // namespace media
