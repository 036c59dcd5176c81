// The field maps: each content/maps/NNN.txt (an ASCII layout read through legend.tsv,
// its objects and its formations) becomes the map's file list, cell file, object phase
// file and formation file.
#pragma once
#include <filesystem>
#include <vector>

namespace databuilder {

// The playable maps, in the order they are built.
const std::vector<int>& MapNumbers();

// Reads content/maps/ and writes every map's files under dataDir.
void BuildMaps(const std::filesystem::path& content, const std::filesystem::path& dataDir);

}  // namespace databuilder
