#include "field/MusicRewind.h"

void RewindFieldMusic(int track) {
    (void)track;  // RewindMusicTrack(track) (engine/audio/COggVStm.h) once the audio lands
}
