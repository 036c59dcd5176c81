/*
 * Connects an open C stream to the vorbisfile decoder through three stdio callbacks and prints the
 * fixed diagnostics for streams it cannot use.
 */
#include "engine/audio/OggFile.h"

namespace {

size_t ReadStream(void* destination, size_t size, size_t count, void* stream) {
    return std::fread(destination, size, count, static_cast<std::FILE*>(stream));
}

int SeekStream(void* stream, ogg_int64_t offset, int whence) {
    return std::fseek(static_cast<std::FILE*>(stream), static_cast<long>(offset), whence);
}

long TellStream(void* stream) { return std::ftell(static_cast<std::FILE*>(stream)); }

}  // namespace

bool OpenOggDecoder(std::FILE* stream, OggVorbis_File* file) {
    // The library's plain file callbacks, without closing: the caller closes its stream.
    const ov_callbacks callbacks = {ReadStream, SeekStream, nullptr, TellStream};
    // The null buffer with length 0 says that no bytes were read ahead. Any negative result, a
    // read error included, prints the same message.
    if (ov_open_callbacks(stream, file, nullptr, 0, callbacks) < 0) {
        std::fputs("Input does not appear to be an Ogg bitstream.\n", stderr);
        return false;
    }
    return true;
}

void ReportMissingOggInfo() { std::fputs("Get Info Error\n", stderr); }
