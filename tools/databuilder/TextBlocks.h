// Text-block files: after the mark and one CR LF, blocks of exactly six lines. Line 0 is
// four characters that the game never shows (the block number here); lines 1..5 are
// the page, line 1 its speaker or title.
#pragma once
#include <string>
#include <vector>

#include "tools/databuilder/Output.h"

namespace databuilder {

constexpr size_t kPageLines = 5;
constexpr size_t kLineWidth = 45;  // characters that fit a line of the message window
constexpr size_t kBlockUnits = 800;

// One block: number, then up to five page lines (checked for width and repertoire).
std::u16string TextBlock(int number, const std::vector<std::u16string>& page,
                         const std::string& where);

// The whole file of `count` blocks; blocks[i] empty gives an empty page.
Bytes TextBlockFile(const std::vector<std::u16string>& blocks, size_t count);

}  // namespace databuilder
