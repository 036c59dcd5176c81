// COggVStm: opening, reading and closing the Ogg music slots. A view on the game's System
// (its loop points and sound mode).
#pragma once
#include <cstdint>
#include <string_view>

class System;

class COggVStm {
public:
    // On g_game's System.
    COggVStm();
    explicit COggVStm(System* system) : system_(system) {}

    // Opens track `track` from `path`; diagnostics go to the standard error stream.
    bool Open(std::u16string_view path, int track);
    // Fills `bytes` bytes of `destination` from the track, jumping back to the loop start
    // when the loop end is passed. Whatever the decoder could not fill is silence.
    bool Read(int bytes, int track, uint8_t* destination);
    void Close(int track);
    void ClearOpenFlag(int track);

private:
    System* system_;
};

// Sets the track back to its first sample frame, as if never played.
void RewindMusicTrack(int track);
