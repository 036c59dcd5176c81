// The music: a few short songs with an intro bar and a looping body, and the sound list.
#include <algorithm>
#include <cstdio>

#include "tools/databuilder/media/Noise.h"
#include "tools/databuilder/media/Sound.h"
#include "tools/databuilder/media/Synth.h"

namespace media {

// Declared in media itself, outside the unnamed namespace below; inside it, this would name a
// separate function local to this file, and the link would fail.
Rendered RenderEffect(int n);  // SoundEffects.cpp

namespace {

// Roots plays two notes a bar, Eighths eight short ones, OomPah four that alternate root and
// fifth, and Drone one long filtered saw note.
enum class Bass { Roots, Eighths, OomPah, Drone };
// Light has hats on every eighth and kicks on beats 1 and 3; Full adds snares on beats 2 and 4 and
// one more kick on slot 5.
enum class Drums { None, Light, Full };

// One row of data from which RenderSong derives a whole piece. bodyBars should stay a multiple of
// four: phrases close on every fourth bar, and the Roots bass alternates by bar number, so an odd
// count would make the repeated last bar differ from the loop's first.
struct Song {
    int track;
    int bpm;
    int root;  // MIDI note of the key
    bool minor;
    int bodyBars;
    int progression[8];  // scale degree of each bar's chord
    Wave lead;
    float leadGain;
    float leadVibrato;
    Bass bass;
    Drums drums;
    int seed;
    int density;  // percent of melody slots that sound
};

// Tracks in use have songs of their own; the others share two fillers.
constexpr Song kSongs[] = {
    {0, 84, 60, false, 8, {0, 5, 3, 4, 0, 5, 1, 4}, Wave::Triangle, 0.22f, 0.15f, Bass::Roots, Drums::None, 11, 70},
    {3, 156, 57, true, 8, {0, 0, 5, 6, 0, 0, 3, 4}, Wave::Square, 0.13f, 0.0f, Bass::Eighths, Drums::Full, 33, 85},
    {4, 144, 62, true, 8, {0, 5, 6, 4, 0, 5, 3, 4}, Wave::Pulse25, 0.13f, 0.0f, Bass::Eighths, Drums::Full, 44, 80},
    {5, 112, 65, false, 8, {0, 3, 4, 0, 5, 3, 4, 4}, Wave::Square, 0.11f, 0.1f, Bass::Roots, Drums::Light, 55, 75},
    {6, 100, 67, false, 8, {0, 3, 0, 4, 0, 3, 4, 0}, Wave::Triangle, 0.2f, 0.0f, Bass::OomPah, Drums::None, 66, 80},
    {11, 76, 52, true, 8, {0, 0, 5, 5, 3, 3, 4, 4}, Wave::Sine, 0.25f, 0.2f, Bass::Drone, Drums::None, 77, 45},
    {90, 120, 60, false, 4, {0, 3, 4, 0}, Wave::Square, 0.11f, 0.0f, Bass::Roots, Drums::Light, 90, 70},
    {91, 96, 57, true, 4, {0, 5, 3, 4}, Wave::Triangle, 0.2f, 0.1f, Bass::Roots, Drums::None, 91, 60},
};

constexpr int kIntroBars = 1;

// Both the sound list and the file catalogue take their names from here, so an entry and its file
// cannot drift apart.
std::string MusicName(int song) {
    char name[32];
    std::snprintf(name, sizeof name, "ogg\\bgm%02d.ogg", song);
    return name;
}

bool HasOwnSong(int track) {
    for (const Song& s : kSongs)
        if (s.track == track) return true;
    return false;
}

int ScaleNote(bool minor, int degree) {
    static const int kMajor[7] = {0, 2, 4, 5, 7, 9, 11}, kMinor[7] = {0, 2, 3, 5, 7, 8, 10};
    // Rounds down for negative degrees too, where plain division would round towards zero and
    // leave a negative step to index the table. Degree -1 gives octave -1 and step 6, so -1
    // semitone in major and -2 in minor.
    int octave = degree >= 0 ? degree / 7 : (degree - 6) / 7;
    int step = degree - octave * 7;
    return 12 * octave + (minor ? kMinor : kMajor)[step];
}

// A motif of 8 eighth-note slots: scale steps above the chord root, -99 for a rest.
void MakeMotif(int seed, int density, int motif[8]) {
    int degree = 2;
    for (int k = 0; k < 8; ++k) {
        // Slot 0 is exempt from the rest test, so a motif always opens with a note.
        if (static_cast<int>(Noise(k, seed, 1) * 100) >= density && k != 0) {
            motif[k] = -99;
            continue;
        }
        // The walk continues from the last sounding slot, as rests leave degree alone. Clamped to
        // -1..7, and at lowest -2 after the step down below, it can never be mistaken for the rest
        // mark.
        degree += static_cast<int>(Noise(k, seed, 2) * 5) - 2;
        degree = std::max(-1, std::min(7, degree));
        motif[k] = k % 2 == 0 && degree % 2 ? degree - 1 : degree;  // chord tones on the beat
    }
}

void Drum(Mix& m, int at, int kind, uint32_t seed) {
    Voice v;
    switch (kind) {
        case 0:  // kick
            v.wave = Wave::Sine, v.frequency = 130, v.endFrequency = 45, v.seconds = 0.1f, v.gain = 0.7f;
            v.envelope = {0.001f, 0.08f, 0.3f, 0.08f};
            break;
        case 1:  // snare
            v.wave = Wave::Noise, v.seconds = 0.08f, v.gain = 0.35f, v.lowpass = 5000, v.seed = seed;
            v.envelope = {0.001f, 0.06f, 0.2f, 0.08f};
            // A short tone under the noise gives the snare its body.
            m.Play(at, {Wave::Triangle, 190, 0, 0.05f, 0.25f, 0, 0, 0, {0.001f, 0.04f, 0.2f, 0.05f}, 1});
            break;
        default:  // hat
            v.wave = Wave::Noise, v.seconds = 0.02f, v.gain = 0.12f, v.seed = seed, v.pan = 0.3f;
            v.envelope = {0.001f, 0.015f, 0.1f, 0.02f};
            break;
    }
    m.Play(at, v);
}

Rendered RenderSong(const Song& s) {
    // The bar is built from the rounded beat, so bars start on whole frames and the loop points
    // fall exactly on them.
    const int beat = Frames(60.0f / s.bpm), eighth = beat / 2, bar = 4 * beat;
    const int bars = kIntroBars + s.bodyBars + 1;  // the last bar repeats the loop's first
    Mix m(bars * bar);
    int motifA[8], motifB[8];
    MakeMotif(s.seed, s.density, motifA);
    MakeMotif(s.seed + 1, s.density, motifB);
    for (int b = 0; b < bars; ++b) {
        const bool intro = b < kIntroBars;
        // Position within the loop body. With 8 body bars, b = 9 gives 0 again, so the extra bar
        // plays what bar 1 played.
        const int i = intro ? 0 : (b - kIntroBars) % s.bodyBars;
        const int degree = s.progression[i % 8];
        const int at = b * bar;
        const int chordRoot = s.root + ScaleNote(s.minor, degree);
        // Pad: the chord held over the bar.
        for (int t = 0; t < 3; ++t) {
            // Stacks every second scale degree into a triad, an octave below the key: with root 60
            // in major, degree 4 gives notes 55, 59 and 62. The three voices are panned left,
            // centre and right.
            Voice pad{Wave::Triangle, NoteFrequency(s.root - 12 + ScaleNote(s.minor, degree + 2 * t)), 0,
                      4 * 60.0f / s.bpm * 0.95f, 0.05f, t - 1.0f, 1500, 0, {0.15f, 0.3f, 0.7f, 0.2f}, 1};
            m.Play(at, pad);
        }
        // Bass.
        const float bassNote = NoteFrequency(chordRoot - 24);
        const float fifth = NoteFrequency(chordRoot - 24 + 7);
        auto bassVoice = [&](float f, float seconds, float gain) {
            return Voice{s.bass == Bass::Drone ? Wave::Saw : Wave::Triangle, f, 0, seconds, gain, 0,
                         s.bass == Bass::Drone ? 400.0f : 0.0f, 0, {0.005f, 0.1f, 0.7f, 0.05f}, 1};
        };
        switch (s.bass) {
            case Bass::Roots:
                m.Play(at, bassVoice(bassNote, 1.8f * 60 / s.bpm, 0.3f));
                m.Play(at + 2 * beat, bassVoice(b % 2 ? fifth : bassNote, 1.8f * 60 / s.bpm, 0.3f));
                break;
            case Bass::Eighths:
                for (int k = 0; k < 8; ++k)
                    m.Play(at + k * eighth, bassVoice(k == 6 ? fifth : bassNote, 0.4f * 60 / s.bpm, 0.28f));
                break;
            case Bass::OomPah:
                for (int k = 0; k < 4; ++k)
                    m.Play(at + k * beat, bassVoice(k % 2 ? fifth : bassNote, 0.5f * 60 / s.bpm, 0.3f));
                break;
            case Bass::Drone:
                m.Play(at, bassVoice(bassNote, 3.9f * 60 / s.bpm, 0.25f));
                break;
        }
        // Drums.
        if (s.drums != Drums::None && !intro) {
            for (int k = 0; k < 8; ++k) {
                if (k % 4 == 0 || (s.drums == Drums::Full && k == 5)) Drum(m, at + k * eighth, 0, 0);
                if (k % 4 == 2 && s.drums == Drums::Full) Drum(m, at + k * eighth, 1, 100 + k);
                // The hat's seed varies with slot and bar, so its noise does not repeat
                // mechanically. It uses i rather than b, which keeps the extra last bar equal to
                // the loop's first.
                Drum(m, at + k * eighth, 2, 200 + k + 8 * i);
            }
        }
        // Melody (not in the intro).
        if (intro) continue;
        const int* motif = (i % 4) < 2 ? motifA : motifB;
        // Every fourth bar closes its phrase: half a bar of the motif, then the chord's root.
        const bool closing = i % 4 == 3;
        for (int k = 0; k < 8; ++k) {
            int step = closing && k == 4 ? 0 : motif[k];
            if (step == -99 || (closing && k > 4)) continue;
            int length = 1;
            while (k + length < 8 && motif[k + length] == -99) ++length;
            // A note is held through the rests after it, but here it must stop before the closing
            // root: a note on slot 2 followed by rests up to slot 5 is cut from 4 slots to 2.
            if (closing && k < 4) length = std::min(length, 4 - k);
            if (closing && k == 4) length = 4;
            int note = s.root + 12 + ScaleNote(s.minor, degree + step);
            // An eighth lasts 30 / bpm seconds, and the factor 0.9 leaves a small gap before the
            // next note: two slots at 120 bpm sound for 0.45 seconds.
            Voice v{s.lead, NoteFrequency(note), 0, length * 30.0f / s.bpm * 0.9f, s.leadGain,
                    k % 2 ? 0.15f : -0.15f, s.lead == Wave::Square || s.lead == Wave::Pulse25 ? 4000.0f : 0.0f,
                    s.leadVibrato, {0.01f, 0.1f, 0.6f, 0.08f}, 1};
            m.Play(at + k * eighth, v);
        }
    }
    Rendered out;
    out.samples = m.Interleaved(1.0f);
    // Both loop values are in frames. At 120 bpm with 4 body bars, the loop starts after 2 seconds
    // and runs for 8.
    out.loopStart = static_cast<uint32_t>(kIntroBars * bar);
    out.loopLength = static_cast<uint32_t>(s.bodyBars * bar);
    return out;
}

}  // namespace

std::vector<std::string> SoundList() {
    std::vector<std::string> lines(kSoundListLines, "");
    // Tracks without a song share the fillers by parity: 7 names bgm91.ogg and 8 names bgm90.ogg.
    for (int t = 0; t < kMusicTracks; ++t) lines[t] = MusicName(HasOwnSong(t) ? t : 90 + t % 2);
    for (int n = 0; n < kEffects; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "ogg\\se%02d.ogg", n);
        // Effects follow directly after the music tracks, so kSoundListLines must be at least
        // kMusicTracks + kEffects.
        lines[kMusicTracks + n] = name;
    }
    return lines;
}

std::vector<SoundFile> SoundFiles() {
    // Entries carry a closure, so nothing is rendered until a caller runs it. Songs are captured
    // by reference, which holds because kSongs lives as long as the program; the effect number is
    // a loop variable and has to be copied.
    std::vector<SoundFile> files;
    for (const Song& s : kSongs)
        files.push_back({MusicName(s.track), true, [&s] { return RenderSong(s); }});
    for (int n = 0; n < kEffects; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "ogg\\se%02d.ogg", n);
        files.push_back({name, false, [n] { return RenderEffect(n); }});
    }
    return files;
}

}  // namespace media
