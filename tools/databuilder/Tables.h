// The data tables: names, system words, descriptions, talk texts and the item, magic
// and starting-statistics parameter files.
#pragma once
#include <filesystem>

namespace databuilder {

// Reads content/ and writes every "sys\..." file and "scn\talk0000.txt" under dataDir.
void BuildTables(const std::filesystem::path& content, const std::filesystem::path& dataDir);

}  // namespace databuilder
