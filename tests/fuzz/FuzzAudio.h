// The audio engine of the sound fuzz targets: System and engine on the loopback output,
// created once per process, with a short loop on one track so that a few chunks pass
// the loop end and go back to its start.
#pragma once
#include "engine/System.h"
#include "engine/audio/CXa2.h"
#include "platform/AudioDevice.h"

struct FuzzAudio {
    FuzzAudio(SoundMode mode, int track, uint32_t loopStart, uint32_t loopLength) {
        platform::SetAudioOutput(platform::AudioOutput::Loopback);
        system.runtime.soundMode = static_cast<int32_t>(mode);
        system.runtime.effectVolume = 10000;
        system.runtime.loopStart[track] = loopStart;
        system.runtime.loopLength[track] = loopLength;
        audio.AttachSystem(&system);
        audio.CreateEngine();
    }
    System system;
    CXa2 audio;
};
