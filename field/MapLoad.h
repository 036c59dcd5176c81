// Entering a field map: its file list, cell planes, objects, formations and pictures.
#pragma once

// Loads map `mapNumber` from its lists "scn\scnNNN_0.txt" and "_1.txt" and the common
// list; false (after its message) when a file is missing or damaged.
bool LoadScenario(int mapNumber);

// The three list names of a map: "scn\scn" + three digits + "_0.txt" / "_1.txt". A digit
// outside 0..9 (a negative number, a hundreds digit of 10 or more) is written as '0'.
void BuildScenarioListNames(int mapNumber, char16_t (&mapList)[42], char16_t (&textureList)[42]);
