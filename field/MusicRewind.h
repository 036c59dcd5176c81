// The music rewind the field performs when it changes track (the map's music, a battle).
#pragma once

// Sets the track back to its first sample so that it plays from the start.
void RewindFieldMusic(int track);
