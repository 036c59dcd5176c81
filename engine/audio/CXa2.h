// CXa2: the audio engine (effect voices, music voice).
#pragma once

class System;

class CXa2 {
public:
    virtual ~CXa2() = default;
    void Init(System* system) { system_ = system; }
    // Volume of the music voice, 0.0 .. 1.0.
    void SetMusicVolume(float volume);

private:
    System* system_ = nullptr;
};
