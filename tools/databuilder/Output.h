// Byte and text output of the data builder: little-endian records, UTF-16LE text files
// with their byte-order mark, and the fixed-width file-name lists.
#pragma once
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace databuilder {

// Every builder failure: a message naming the source file and line where there is one.
struct BuildError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A growing little-endian byte image of one output file.
class Bytes {
public:
    explicit Bytes(size_t size = 0) : data_(size, 0) {}
    void Put8(size_t at, int value);
    void Put16(size_t at, int value);
    void Put32(size_t at, int32_t value);
    void PutFloat(size_t at, float value);
    void Append16(char16_t unit);
    void AppendText(std::u16string_view text);
    const std::vector<uint8_t>& data() const { return data_; }
    size_t size() const { return data_.size(); }

private:
    void Reserve(size_t end);
    std::vector<uint8_t> data_;
};

// UTF-8 source text to UTF-16; throws on malformed input.
std::u16string ToUtf16(std::string_view utf8);

// True when the game can draw this unit: the character repertoire's ranges.
bool InRepertoire(char16_t unit);
// Throws when some character of `text` is outside the repertoire; `where` names the source.
void RequireRepertoire(std::u16string_view text, const std::string& where);

// The UTF-16 text file form: byte-order mark, then the text.
Bytes Utf16File(std::u16string_view text);
// A file-name list: the mark, then one 16-unit line (padded with U+0000) + CR LF per name.
Bytes FileNameList(const std::vector<std::u16string>& names, size_t lineCount);

// Writes `bytes` to `root` / `gamePath`, where the game path uses backslashes.
void WriteGameFile(const std::filesystem::path& root, std::string_view gamePath,
                   const Bytes& bytes);

}  // namespace databuilder
