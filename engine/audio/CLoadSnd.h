// CLoadSnd: the sound loaders of the start-up data loading, a view on the audio engine and
// System. LoadSounds is the one entry: effects, music tracks with their loop points, the
// music voice and the music thread.
#pragma once
#include <functional>
#include <string_view>

class CXa2;
class System;

// Line `line` (0..95) of the sound list: 0..63 music tracks, 64..95 the 32 effects.
using SoundListLine = std::function<std::u16string_view(int line)>;

class CLoadSnd {
public:
    CLoadSnd(CXa2* audio, System* system) : audio(audio), system(system) {}

    // Loads everything the sound list names, with the sound mode's loaders: effects
    // 0..31 from lines 64..95, tracks 0..63 and their ".sli" loop files, then the music
    // voice and the music thread. False at the first failure (its message is shown).
    // Does nothing (true) while the sound is off or the engine unavailable.
    bool LoadSounds(const SoundListLine& soundListLine);

    // kind 2: an Ogg effect; kind 1: a WAV effect; any other kind loads nothing (true).
    bool LoadSoundEffect(std::u16string_view path, int kind, int n);
    // Shows the path with "ファイルが見つかりません" when the loop file is missing.
    bool ReadLoopPoints(std::u16string_view path, int track);
    bool CreateMusicVoice();
    bool StartMusicThread();

    CXa2* audio;
    System* system;
    int result = 0;

private:
    bool LoadTrack(std::u16string_view path, int track);
};
