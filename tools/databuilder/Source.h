// Reading the readable sources under content/: UTF-8 lines and tab-separated tables.
#pragma once
#include <filesystem>
#include <string>
#include <vector>

namespace databuilder {

struct SourceLine {
    std::string where;  // "file:line", for messages
    std::string text;   // without the line end
};

// Every line of a UTF-8 file, blank ones and comments included.
std::vector<SourceLine> ReadAllLines(const std::filesystem::path& path);

// The rows of a table file: lines that are neither blank nor comments ('#'), split at tabs.
struct TableRow {
    std::string where;
    std::vector<std::string> cells;
};
std::vector<TableRow> ReadTable(const std::filesystem::path& path);

// A cell as a number; throws with the row's place when it is not one.
int CellInt(const TableRow& row, size_t column);
// A cell as text; empty when the row is shorter.
std::string CellText(const TableRow& row, size_t column);

}  // namespace databuilder
