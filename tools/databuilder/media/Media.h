// The media half of the sample data builder: every picture and sound the game reads,
// drawn and synthesised here, with the lists that name them.
#pragma once
#include <string>

// Writes every picture, sound and loop file, the null picture at the data root, the font
// "VLGothic\VL-Gothic-Regular.ttf" with its licence, the picture list "grp\grp_0003.txt",
// the common list "scn\scn000_2.txt", the start-up map texture list "scn\scn000_1.txt" and
// the sound list "ogg\ogg_0000.txt". Deterministic: the same bytes on every run.
bool BuildMedia(const std::string& dataDir, std::string& error);

// Writes "scn\scnNNN_1.txt" for map `mapNumber`: 24 names, entries 0..7 the tile sheets
// of texture slots 160..167, the rest the null picture.
bool WriteMapTextureList(const std::string& dataDir, int mapNumber, std::string& error);
