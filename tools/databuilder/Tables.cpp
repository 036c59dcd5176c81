/*
 * Builds the game's name lists, parameter files, description texts and talk texts from the tables
 * under content. Records and text blocks are found by position, so ids in the sources become line
 * numbers, byte offsets or block indexes, and gaps are left blank or zero. Items and magic pass
 * twice: WriteNameTable takes their names, then ReadParameters fills records and descriptions from
 * the same rows. Input that fails a check throws BuildError and ends the build.
 */
#include "tools/databuilder/Tables.h"

#include <map>
#include <sstream>

#include "tools/databuilder/Source.h"
#include "tools/databuilder/TextBlocks.h"

namespace databuilder {
namespace {

namespace fs = std::filesystem;

// Name tables: line k fills slot lowest + k; a name keeps two units of its slot for CR LF.
struct NameTable {
    const char* source;
    const char* gamePath;
    int lowest;
    int highest;
    // In UTF-16 units, with CR LF included: a width of 12 allows a name of 10.
    size_t width;
};

// The id ranges for items and magic must agree with the counts 304 and 121 given to
// ReadParameters, and the characters' 0 to 47 with the 48 records of WriteStartingStats.
constexpr NameTable kNameTables[] = {
    {"text/system_words.tsv", "sys\\sys_0000.txt", 1, 119, 18},
    {"text/characters.tsv", "sys\\name0003.txt", 0, 47, 10},
    {"items.tsv", "sys\\item0000.txt", 1, 303, 12},
    {"magic.tsv", "sys\\magi0000.txt", 1, 120, 12},
    {"text/monsters.tsv", "sys\\mons0000.txt", 1, 351, 12},
};

void WriteNameTable(const fs::path& content, const fs::path& dataDir, const NameTable& table) {
    std::map<int, std::u16string> names;
    for (const TableRow& row : ReadTable(content / table.source)) {
        int id = CellInt(row, 0);
        if (id < table.lowest || id > table.highest) {
            throw BuildError(row.where + ": id " + std::to_string(id) + " outside the table");
        }
        std::u16string name = ToUtf16(CellText(row, 1));
        RequireRepertoire(name, row.where);
        if (name.size() > table.width - 2) throw BuildError(row.where + ": name too long");
        // emplace leaves an existing entry alone and reports false, which is how a repeated id is
        // noticed.
        if (!names.emplace(id, name).second) throw BuildError(row.where + ": id given twice");
    }
    std::u16string text;
    // Walks the whole range rather than the names found, so a missing id still gets a blank line
    // and later names keep their places: item 5 is on the fifth line even if item 4 is absent.
    for (int id = table.lowest; id <= table.highest; ++id) {
        auto found = names.find(id);
        text += (found == names.end() ? std::u16string() : found->second) + u"\r\n";
    }
    WriteGameFile(dataDir, table.gamePath, Utf16File(text));
}

// "a|b|c" description cells become the lines of a page.
std::vector<std::u16string> PageLines(const std::u16string& title, const std::string& cell) {
    // The title takes the first line, so "a|b" gives three lines and an empty cell only the title.
    // TextBlock accepts five lines, which leaves four for the description.
    std::vector<std::u16string> lines{title};
    std::stringstream parts(cell);
    std::string part;
    while (std::getline(parts, part, '|')) lines.push_back(ToUtf16(part));
    return lines;
}

std::vector<int> CommaList(const TableRow& row, size_t column) {
    std::vector<int> values;
    std::string cell = CellText(row, column);
    // Both an empty cell and "-" mean an empty list.
    if (cell.empty() || cell == "-") return values;
    std::stringstream parts(cell);
    std::string part;
    while (std::getline(parts, part, ',')) {
        TableRow single{row.where, {part}};
        values.push_back(CellInt(single, 0));
    }
    return values;
}

// A parameter file (64-byte header, 256-byte records by id) and its description blocks
// (block id + 1), both filled row by row from a table whose column 1 is the name.
struct ParameterFile {
    // Records are indexed by id directly. Ids start at 1, so record 0 is present but stays zero.
    static constexpr size_t kHeader = 64, kRecord = 256;
    Bytes data;
    std::vector<std::u16string> texts;
};

// The caller's fill writes one record's fields and gets the record's byte offset; the id check,
// the offset and the description are handled here. Repeated ids are not tested: for items and
// magic, WriteNameTable has already rejected them, because BuildTables runs the name tables first.
template <typename FillRecord>
ParameterFile ReadParameters(const fs::path& table, size_t count, size_t descriptionColumn,
                             FillRecord fill) {
    // The last id is count - 1 and its block is count, hence count + 1 blocks. Blocks 0 and 1 stay
    // empty.
    ParameterFile file{Bytes(ParameterFile::kHeader + ParameterFile::kRecord * count),
                       std::vector<std::u16string>(count + 1)};
    for (const TableRow& row : ReadTable(table)) {
        int id = CellInt(row, 0);
        if (id < 1 || id >= static_cast<int>(count)) throw BuildError(row.where + ": bad id");
        // Item 5 starts at byte 64 + 256 * 5 = 1344.
        fill(file.data, ParameterFile::kHeader + ParameterFile::kRecord * id, row);
        file.texts[id + 1] = TextBlock(
            id + 1, PageLines(ToUtf16(CellText(row, 1)), CellText(row, descriptionColumn)),
            row.where);
    }
    return file;
}

// items.tsv columns: id name kind target weapon icon attributes discard trade consumable
// power price cannot_equip ("all": every character) description.
void WriteItems(const fs::path& content, const fs::path& dataDir) {
    auto fill = [](Bytes& data, size_t at, const TableRow& row) {
        // The first two bytes swap the column order: target comes before kind in the record.
        data.Put8(at + 0, CellInt(row, 3));
        data.Put8(at + 1, CellInt(row, 2));
        data.Put8(at + 2, CellInt(row, 4));
        data.Put8(at + 3, CellInt(row, 5));
        std::vector<int> attributes = CommaList(row, 6);
        // Attributes occupy bytes 4 to 7; a fifth would land on the discard byte at 8.
        if (attributes.size() > 4) throw BuildError(row.where + ": more than four attributes");
        for (size_t k = 0; k < attributes.size(); ++k) data.Put8(at + 4 + k, attributes[k]);
        data.Put8(at + 8, CellInt(row, 7));
        data.Put8(at + 9, CellInt(row, 8));
        data.Put8(at + 10, CellInt(row, 9));
        data.Put32(at + 16, CellInt(row, 10));
        data.Put32(at + 20, CellInt(row, 11));
        // Bytes 32 to 79 hold one flag per character, 1 where the item cannot be equipped. "all"
        // is handled before CommaList, which would try to read it as a number.
        if (CellText(row, 12) == "all") {
            for (int character = 0; character <= 47; ++character) data.Put8(at + 32 + character, 1);
            return;
        }
        for (int character : CommaList(row, 12)) {
            if (character < 0 || character > 47) throw BuildError(row.where + ": bad character");
            data.Put8(at + 32 + character, 1);
        }
    };
    ParameterFile file = ReadParameters(content / "items.tsv", 304, 13, fill);
    WriteGameFile(dataDir, "sys\\item0003.dat", file.data);
    WriteGameFile(dataDir, "sys\\item0001.txt", TextBlockFile(file.texts, file.texts.size()));
}

// magic.tsv columns: id name target kind element power mp en description.
void WriteMagic(const fs::path& content, const fs::path& dataDir) {
    auto fill = [](Bytes& data, size_t at, const TableRow& row) {
        // Columns 2 to 7 go to bytes 0 to 5 in the same order.
        for (int field = 0; field < 6; ++field) data.Put8(at + field, CellInt(row, 2 + field));
    };
    ParameterFile file = ReadParameters(content / "magic.tsv", 121, 8, fill);
    WriteGameFile(dataDir, "sys\\magi0001.dat", file.data);
    WriteGameFile(dataDir, "sys\\magi0001.txt", TextBlockFile(file.texts, file.texts.size()));
}

// heroes.tsv columns: id, then the sixteen starting values in file order.
void WriteStartingStats(const fs::path& content, const fs::path& dataDir) {
    // No header here, and ids start at 0: value 2 of character 3 is at byte 256 * 3 + 4 * 2 = 776.
    // Characters without a row stay zero.
    constexpr size_t kRecord = 256, kValues = 16;
    Bytes data(kRecord * 48);
    for (const TableRow& row : ReadTable(content / "heroes.tsv")) {
        int id = CellInt(row, 0);
        if (id < 0 || id > 47) throw BuildError(row.where + ": bad character id");
        for (size_t v = 0; v < kValues; ++v) data.Put32(kRecord * id + 4 * v, CellInt(row, 1 + v));
    }
    WriteGameFile(dataDir, "sys\\stat0002.dat", data);
}

// talk.txt: "@n speaker" opens message n; its lines follow; a line "=" turns to the next
// page, which is block n + 1 with the same speaker.
void WriteTalk(const fs::path& content, const fs::path& dataDir) {
    constexpr size_t kBlocks = 2048;
    std::vector<std::u16string> blocks(kBlocks);
    std::vector<std::u16string> page;
    // -1 means no message has been opened, so the first flush does nothing.
    int block = -1;
    std::u16string speaker;
    // The line that opened the current page. It changes only after flush, so an error about a page
    // points to its start and not to the line that ended it.
    std::string where;
    auto flush = [&] {
        if (block < 0) return;
        if (block >= static_cast<int>(kBlocks))
            throw BuildError(where + ": block number too large");
        // Pages count upward from their message: "@10" with one "=" takes blocks 10 and 11, and a
        // later "@11" fails here.
        if (!blocks[block].empty()) throw BuildError(where + ": block used twice");
        blocks[block] = TextBlock(block, page, where);
    };
    for (const SourceLine& line : ReadAllLines(content / "text/talk.txt")) {
        if (!line.text.empty() && line.text[0] == '#') continue;
        if (!line.text.empty() && line.text[0] == '@') {
            flush();
            // Without a space, find returns npos and the substr below takes the rest of the line,
            // so "@12" still gives 12, with an empty speaker line.
            size_t space = line.text.find(' ');
            TableRow number{line.where, {line.text.substr(1, space - 1)}};
            block = CellInt(number, 0);
            speaker = space == std::string::npos ? u"" : ToUtf16(line.text.substr(space + 1));
            page = {speaker};
            where = line.where;
        } else if (line.text == "=") {
            flush();
            ++block;
            page = {speaker};
            where = line.where;
        } else if (block >= 0 && !line.text.empty()) {
            // Blank lines are skipped and add no empty line to the page.
            page.push_back(ToUtf16(line.text));
        }
    }
    // The last page has no line after it to trigger its flush.
    flush();
    WriteGameFile(dataDir, "scn\\talk0000.txt", TextBlockFile(blocks, kBlocks));
}

}  // namespace

void BuildTables(const fs::path& content, const fs::path& dataDir) {
    // Must run before WriteItems and WriteMagic, which depend on its test for repeated ids.
    for (const NameTable& table : kNameTables) WriteNameTable(content, dataDir, table);
    WriteItems(content, dataDir);
    WriteMagic(content, dataDir);
    WriteStartingStats(content, dataDir);
    WriteTalk(content, dataDir);
}

}  // namespace databuilder
