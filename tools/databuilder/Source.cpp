/*
 * Loads source files as lines tagged with their place and splits table lines into cells at tabs.
 * ReadTable builds on ReadAllLines, and the cell readers work on its rows, so an error raised much
 * later can still name the file and line.
 */
#include "tools/databuilder/Source.h"

#include <charconv>
#include <fstream>

#include "tools/databuilder/Output.h"

namespace databuilder {

std::vector<SourceLine> ReadAllLines(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw BuildError("cannot read " + path.string());
    std::vector<SourceLine> lines;
    std::string text;
    int number = 0;
    while (std::getline(in, text)) {
        // Counts every line, so places match what an editor shows even where ReadTable skips
        // lines.
        ++number;
        // The file is opened in binary mode, so a CR LF ending leaves its CR here.
        if (!text.empty() && text.back() == '\r') text.pop_back();
        lines.push_back({path.filename().string() + ":" + std::to_string(number), text});
    }
    return lines;
}

std::vector<TableRow> ReadTable(const std::filesystem::path& path) {
    std::vector<TableRow> rows;
    for (const SourceLine& line : ReadAllLines(path)) {
        if (line.text.empty() || line.text[0] == '#') continue;
        TableRow row{line.where, {}};
        size_t start = 0;
        while (true) {
            size_t tab = line.text.find('\t', start);
            // Without a further tab the length is huge and substr stops at the end of the line.
            // Two tabs in a row give an empty cell, which keeps later columns in place.
            row.cells.push_back(line.text.substr(start, tab - start));
            if (tab == std::string::npos) break;
            start = tab + 1;
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

int CellInt(const TableRow& row, size_t column) {
    if (column >= row.cells.size()) {
        throw BuildError(row.where + ": column " + std::to_string(column + 1) + " is missing");
    }
    const std::string& cell = row.cells[column];
    int value = 0;
    auto [end, error] = std::from_chars(cell.data(), cell.data() + cell.size(), value);
    // The end test refuses trailing characters such as "12x"; an empty cell fails as well.
    if (error != std::errc() || end != cell.data() + cell.size()) {
        throw BuildError(row.where + ": \"" + cell + "\" is not a number");
    }
    return value;
}

std::string CellText(const TableRow& row, size_t column) {
    return column < row.cells.size() ? row.cells[column] : std::string();
}

}  // namespace databuilder
