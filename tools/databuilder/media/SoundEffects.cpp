// The 32 sound effects, each a short mix of a few voices (all well under 3 seconds).
#include <cmath>

#include "tools/databuilder/media/Sound.h"
#include "tools/databuilder/media/Synth.h"

namespace media {

namespace {

Voice Tone(Wave wave, float frequency, float seconds, float gain, Envelope env = {}) {
    Voice v;
    v.wave = wave;
    v.frequency = frequency;
    v.seconds = seconds;
    v.gain = gain;
    v.envelope = env;
    return v;
}

Voice Slide(Wave wave, float from, float to, float seconds, float gain, Envelope env = {}) {
    Voice v = Tone(wave, from, seconds, gain, env);
    v.endFrequency = to;
    return v;
}

Voice NoiseBurst(float seconds, float lowpass, float gain, uint32_t seed, Envelope env = {}) {
    Voice v = Tone(Wave::Noise, 1, seconds, gain, env);
    v.lowpass = lowpass;
    v.seed = seed;
    return v;
}

constexpr Envelope kPluck{0.002f, 0.08f, 0.3f, 0.08f};
constexpr Envelope kBell{0.002f, 0.4f, 0.25f, 0.5f};
constexpr Envelope kSwell{0.25f, 0.2f, 0.8f, 0.4f};
constexpr Envelope kHit{0.001f, 0.05f, 0.2f, 0.12f};

// A run of notes `step` seconds apart.
void Arpeggio(Mix& m, std::initializer_list<int> notes, float step, Wave wave, float gain,
              Envelope env, float hold) {
    int k = 0;
    for (int note : notes) {
        Voice v = Tone(wave, NoteFrequency(note), hold, gain, env);
        v.pan = (k % 2 ? 0.3f : -0.3f);
        m.Play(Frames(step * k++), v);
    }
}

void Paint(int n, Mix& m) {
    switch (n) {
        case 0:  // menu cursor and confirm: a short high blip
            m.Play(0, Tone(Wave::Square, 1320, 0.03f, 0.25f, kPluck));
            m.Play(Frames(0.03f), Tone(Wave::Square, 1760, 0.03f, 0.2f, kPluck));
            break;
        case 1:  // inn: a calm rising arpeggio and a chord
            Arpeggio(m, {60, 64, 67, 72, 76}, 0.22f, Wave::Triangle, 0.3f, kBell, 0.3f);
            for (int note : {72, 76, 79}) m.Play(Frames(1.2f), Tone(Wave::Sine, NoteFrequency(note), 0.6f, 0.18f, kBell));
            break;
        case 2:  // door: a knock and a creak
            m.Play(0, NoiseBurst(0.04f, 700, 0.6f, 3, kHit));
            m.Play(Frames(0.05f), Slide(Wave::Saw, 180, 140, 0.35f, 0.12f, kSwell));
            break;
        case 3:  // cancel: a falling blip
            m.Play(0, Slide(Wave::Square, 880, 440, 0.08f, 0.25f, kPluck));
            break;
        case 4:  // physical hit: a thump and a crack
            m.Play(0, Slide(Wave::Sine, 160, 50, 0.15f, 0.8f, kHit));
            m.Play(0, NoiseBurst(0.08f, 3000, 0.6f, 4, kHit));
            break;
        case 5:  // fire: a roaring burst
            for (int k = 0; k < 6; ++k) m.Play(Frames(0.08f * k), NoiseBurst(0.12f, 900.0f + 200 * k, 0.45f, 50 + k, kHit));
            m.Play(0, NoiseBurst(0.6f, 500, 0.5f, 5, kSwell));
            break;
        case 6:  // ice: glassy chimes falling
            Arpeggio(m, {96, 91, 88, 84, 79, 76}, 0.07f, Wave::Sine, 0.22f, kBell, 0.15f);
            m.Play(0, NoiseBurst(0.3f, 8000, 0.08f, 6, kSwell));
            break;
        case 7:  // thunder: a crack and a rumble
            m.Play(0, NoiseBurst(0.06f, 9000, 0.8f, 7, kHit));
            m.Play(Frames(0.05f), NoiseBurst(0.9f, 220, 0.9f, 8, {0.01f, 0.3f, 0.5f, 0.4f}));
            break;
        case 8:  // wind: a swelling whoosh
            {
                Voice v = NoiseBurst(0.8f, 1200, 0.5f, 9, kSwell);
                m.Play(0, v);
                m.Play(0, Slide(Wave::Sine, 300, 700, 0.8f, 0.08f, kSwell));
            }
            break;
        case 9:  // earth: low thuds
            for (int k = 0; k < 3; ++k) m.Play(Frames(0.15f * k), Slide(Wave::Sine, 110, 40, 0.2f, 0.8f, kHit));
            m.Play(0, NoiseBurst(0.7f, 300, 0.4f, 10, kSwell));
            break;
        case 10:  // light: a bright rising chord
            Arpeggio(m, {72, 79, 84, 88, 91}, 0.06f, Wave::Triangle, 0.2f, kBell, 0.5f);
            break;
        case 11:  // miss: a quick whoosh
            m.Play(0, NoiseBurst(0.18f, 2500, 0.4f, 11, {0.05f, 0.05f, 0.5f, 0.08f}));
            break;
        case 12:  // escape: hurried falling steps
            Arpeggio(m, {76, 72, 69, 64, 60}, 0.07f, Wave::Square, 0.18f, kPluck, 0.05f);
            break;
        case 13:  // dark: a low detuned groan
            m.Play(0, Slide(Wave::Saw, 110, 70, 0.9f, 0.25f, kSwell));
            m.Play(0, Slide(Wave::Saw, 113, 68, 0.9f, 0.25f, kSwell));
            break;
        case 14:  // healing: sparkling upward run
            Arpeggio(m, {67, 71, 74, 79, 83, 86, 91}, 0.07f, Wave::Sine, 0.22f, kBell, 0.25f);
            break;
        case 15:  // item or chest: ta-da
            m.Play(0, Tone(Wave::Square, NoteFrequency(72), 0.1f, 0.2f, kPluck));
            for (int note : {76, 79, 84}) m.Play(Frames(0.12f), Tone(Wave::Square, NoteFrequency(note), 0.35f, 0.14f, kBell));
            break;
        case 16:  // curing: a soft chime chord
            for (int note : {77, 81, 84}) m.Play(0, Tone(Wave::Sine, NoteFrequency(note), 0.5f, 0.2f, kSwell));
            m.Play(Frames(0.3f), Tone(Wave::Triangle, NoteFrequency(89), 0.3f, 0.15f, kBell));
            break;
        case 17:  // level up fanfare
            Arpeggio(m, {67, 67, 67, 72}, 0.12f, Wave::Square, 0.18f, kPluck, 0.1f);
            m.Play(Frames(0.5f), Tone(Wave::Square, NoteFrequency(76), 0.5f, 0.18f, kBell));
            break;
        case 18:  // buzzer
            m.Play(0, Tone(Wave::Square, 110, 0.25f, 0.25f, kPluck));
            break;
        case 19:  // coins
            Arpeggio(m, {88, 93, 88, 93}, 0.05f, Wave::Square, 0.14f, kPluck, 0.04f);
            break;
        case 20:  // save: a gentle two-note tone
            Arpeggio(m, {79, 84}, 0.18f, Wave::Sine, 0.25f, kBell, 0.3f);
            break;
        case 21:  // footstep
            m.Play(0, NoiseBurst(0.03f, 600, 0.4f, 21, kHit));
            break;
        case 22:  // critical hit: a heavier crack
            m.Play(0, Slide(Wave::Sine, 220, 40, 0.25f, 0.9f, kHit));
            m.Play(0, NoiseBurst(0.15f, 6000, 0.7f, 22, kHit));
            m.Play(Frames(0.05f), NoiseBurst(0.1f, 2000, 0.5f, 23, kHit));
            break;
        case 23:  // swing
            m.Play(0, NoiseBurst(0.12f, 4000, 0.35f, 24, {0.04f, 0.04f, 0.4f, 0.06f}));
            break;
        case 24:  // guard: a metallic clank
            m.Play(0, Tone(Wave::Square, 620, 0.05f, 0.25f, kBell));
            m.Play(0, Tone(Wave::Square, 931, 0.05f, 0.18f, kBell));
            break;
        case 25:  // poison: bubbling
            for (int k = 0; k < 6; ++k) m.Play(Frames(0.07f * k), Slide(Wave::Sine, 300.0f + 60 * (k % 3), 600.0f + 80 * (k % 2), 0.05f, 0.3f, kPluck));
            break;
        case 26:  // sleep: a slow falling slide
            m.Play(0, Slide(Wave::Triangle, 880, 330, 0.8f, 0.25f, kSwell));
            break;
        case 27:  // enemy down: a falling sweep
            m.Play(0, Slide(Wave::Square, 600, 80, 0.4f, 0.2f, kPluck));
            m.Play(0, NoiseBurst(0.4f, 800, 0.25f, 27, kSwell));
            break;
        case 28:  // magic charge: a rising whine
            m.Play(0, Slide(Wave::Triangle, 200, 1200, 0.7f, 0.25f, kSwell));
            break;
        case 29:  // warp: wobbling sweep
            {
                Voice v = Slide(Wave::Sine, 400, 1600, 0.8f, 0.25f, kSwell);
                v.vibrato = 2;
                m.Play(0, v);
            }
            break;
        case 30:  // confirm chime
            Arpeggio(m, {84, 91}, 0.06f, Wave::Triangle, 0.25f, kBell, 0.1f);
            break;
        default:  // 31: a drum roll
            for (int k = 0; k < 10; ++k) m.Play(Frames(0.05f * k), NoiseBurst(0.04f, 1500, 0.3f + 0.03f * k, 31 + k, kHit));
            break;
    }
}

}  // namespace

Rendered RenderEffect(int n) {
    Mix m(Frames(2.5f));
    Paint(n, m);
    // Trim the silent tail so short effects stay short.
    std::vector<float> samples = m.Interleaved(1.0f);
    size_t end = samples.size();
    while (end > 2 * 2205 && std::fabs(samples[end - 1]) < 1e-4f && std::fabs(samples[end - 2]) < 1e-4f)
        end -= 2;
    samples.resize(std::min(samples.size(), end + 2 * 2205));  // keep 50 ms of quiet
    return {std::move(samples), 0, 0};
}

}  // namespace media
