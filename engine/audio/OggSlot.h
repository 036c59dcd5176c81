// The 64 music tracks' Ogg Vorbis decoders, open for the whole run, each with its own
// position and loop counters.
#pragma once
#include <cstdint>
#include <cstdio>
#include <mutex>

#include "engine/audio/OggFile.h"

struct OggSlot {
    OggVorbis_File file;
    vorbis_info* info;
    int section;  // logical stream number, written by each decoder read
    std::FILE* stream;
    int bytesThisCall;          // bytes decoded during the current read
    int request;                // bytes asked for by the current read
    int lastRead;               // result of the last decoder read
    int loopReached;            // 1 when the current read passed the loop end
    int64_t positionSinceLoop;  // bytes since the stream start or the last jump back
    int64_t loopOffset;         // 0 until the track has looped once, then 4 x loopStart
    uint8_t open;
};

// Slot `track` (0..63) and the lock that keeps its decoder on one thread at a time.
OggSlot& OggSlotAt(int track);
std::mutex& OggSlotLock(int track);
