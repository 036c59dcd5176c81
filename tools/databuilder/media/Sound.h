// The sample sounds: 64 music tracks with loop files and 32 effects, synthesised and
// encoded as Ogg Vorbis (stereo, 44,100 Hz).
#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace media {

constexpr int kSampleRate = 44100;
constexpr int kMusicTracks = 64;
constexpr int kEffects = 32;
constexpr int kSoundListLines = 960;

struct Rendered {
    std::vector<float> samples;  // interleaved stereo, -1..1
    uint32_t loopStart = 0;      // sample frames (music only)
    uint32_t loopLength = 0;
};

struct SoundFile {
    std::string name;  // game name, e.g. "ogg\bgm00.ogg"
    bool music;        // music gets a ".sli" loop file beside it
    std::function<Rendered()> render;
};

std::vector<std::string> SoundList();  // "ogg\ogg_0000.txt": 960 lines
std::vector<SoundFile> SoundFiles();   // every file the list names

// Encodes interleaved stereo samples as Ogg Vorbis with a fixed stream serial number.
bool WriteOgg(const std::string& path, const std::vector<float>& samples, int serial,
              std::string& error);

// The loop file of a music track: "LoopStart=%u" and "LoopLength=%u" in sample frames.
bool WriteLoopFile(const std::string& path, uint32_t loopStart, uint32_t loopLength,
                   std::string& error);

}  // namespace media
