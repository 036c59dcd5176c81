// Test support for the audio engine: a temporary folder, sound files made on the spot
// (Ogg Vorbis through libvorbisenc, WAV, loop files) and an engine on the loopback output
// whose mix the test renders itself, faster than real time.
#pragma once
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/System.h"
#include "engine/audio/CXa2.h"
#include "support/OggWriter.h"

namespace audiotest {

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    // A game path of a file in the folder.
    std::u16string Path(const std::string& name) const;
    std::filesystem::path HostPath(const std::string& name) const { return root_ / name; }

private:
    std::filesystem::path root_;
};

// A constant level on both channels.
std::vector<int16_t> Level(int frames, int16_t value);

void WriteWav(const std::filesystem::path& path, const std::vector<int16_t>& stereo);
// UTF-16LE with its mark; `text` is ASCII with '\n' line ends (written as CR LF).
void WriteUtf16(const std::filesystem::path& path, const std::string& text);

// The whole track decoded as the slots decode it (the reference for the mix).
std::vector<int16_t> DecodeOgg(const std::filesystem::path& path);

// System and engine on the loopback output; sound mode Ogg, full volumes.
class LoopbackAudio {
public:
    LoopbackAudio();
    ~LoopbackAudio();
    // Renders `frames` stereo frames of the mix.
    std::vector<float> Render(int frames);

    System system;
    CXa2 audio;
};

// Peak absolute sample of a rendered mix.
float Peak(const std::vector<float>& mix);

}  // namespace audiotest
