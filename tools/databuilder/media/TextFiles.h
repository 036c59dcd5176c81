// The game's text file shapes: UTF-16LE with a byte-order mark and CR LF line ends, and
// file-name lists of fixed 36-byte lines (16 UTF-16 units padded with U+0000, CR LF).
#pragma once
#include <string>
#include <vector>

namespace media {

constexpr int kNameUnits = 16;  // UTF-16 units of one file-name list entry
extern const char kNullPicture[];  // "null0000.png": a slot the staged load leaves empty

// Writes a file-name list; every name must be ASCII and at most 16 characters
// (an empty name is an empty entry).
bool WriteNameList(const std::string& path, const std::vector<std::string>& names,
                   std::string& error);

// Writes UTF-8 `lines` as UTF-16LE text with the mark, each line ended by CR LF.
bool WriteUtf16Lines(const std::string& path, const std::vector<std::string>& lines,
                     std::string& error);

// Host path of a game name under the data folder ('\' becomes '/').
std::string HostPath(const std::string& dataDir, const std::string& gameName);

}  // namespace media
