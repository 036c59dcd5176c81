// CWaveStm: the WAV music slots of the Wave sound mode, read through the RIFF reader.
// Each slot plays its data up to the loop end, then loops from the loop start.
#pragma once
#include <cstdint>
#include <string_view>

class System;

class CWaveStm {
public:
    explicit CWaveStm(System* system) : system_(system) {}

    // Opens track `track` with a data budget up to its loop end (its loop points must be
    // read first). A file that cannot be opened shows "WAVEファイルを開くのに失敗".
    bool Open(std::u16string_view path, int track);
    // Fills `bytes` bytes of `destination`; loop offsets count from the data chunk's start.
    bool Read(int bytes, int track, uint8_t* destination);
    void Close(int track);

private:
    System* system_;
};
