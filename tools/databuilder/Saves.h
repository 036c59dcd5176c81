// Crafted save files for tests: an ordinary game, a party knocked out with statuses, a
// long inventory, magic no learn table teaches and an all-zero slot.
#pragma once
#include <filesystem>

namespace databuilder {

// Writes "ordinary.dat", "knocked_out.dat", "long_inventory.dat", "odd_magic.dat" and
// "empty.dat" (65,536 bytes each, the save file layout) into `folder`.
void BuildSaves(const std::filesystem::path& folder);

}  // namespace databuilder
