// "dir.txt": the data folder's name, UTF-16LE after a byte-order mark, no terminator.
#pragma once
#include <string_view>

class System;

// Reads at most 80 characters after the mark (whatever they are) into
// RuntimeState.dirText and System.dataFolder. False when the file cannot be opened.
bool ReadDirFile(System& system, std::u16string_view path);
// Writes the mark and System.dataFolder. False when it could not be written.
bool WriteDirFile(const System& system, std::u16string_view path);
