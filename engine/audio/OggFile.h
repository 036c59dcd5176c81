// Opening an Ogg Vorbis decoder on an open C stream, with the game's diagnostics.
#pragma once
#include <cstdio>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

// False (after "Input does not appear to be an Ogg bitstream.\n" on the standard error
// stream) when the stream is not Ogg Vorbis. The stream stays the caller's to close.
bool OpenOggDecoder(std::FILE* stream, OggVorbis_File* file);

// The diagnostic of a stream without its information.
void ReportMissingOggInfo();
