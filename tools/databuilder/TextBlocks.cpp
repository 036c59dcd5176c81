/*
 * Formats pages into blocks of a number line and five text lines, then joins them into one file.
 * Short pages and unused blocks are filled out with empty lines, so a block can be found by
 * counting lines.
 */
#include "tools/databuilder/TextBlocks.h"

#include <cstdio>

namespace databuilder {

std::u16string TextBlock(int number, const std::vector<std::u16string>& page,
                         const std::string& where) {
    if (page.size() > kPageLines) throw BuildError(where + ": more than five lines on a page");
    char head[8];
    // The remainder keeps the head at four digits: 12345 gives "2345".
    std::snprintf(head, sizeof head, "%04d", number % 10000);
    std::u16string block = ToUtf16(head) + u"\r\n";
    for (size_t line = 0; line < kPageLines; ++line) {
        std::u16string text = line < page.size() ? page[line] : std::u16string();
        RequireRepertoire(text, where);
        if (text.size() > kLineWidth) {
            throw BuildError(where + ": a line longer than " + std::to_string(kLineWidth) +
                             " characters");
        }
        block += text + u"\r\n";
    }
    // With the present limits a block has at most 6 + 5 * 47 = 241 units, so this matters only if
    // they grow.
    if (block.size() > kBlockUnits) throw BuildError(where + ": block longer than 800 units");
    return block;
}

Bytes TextBlockFile(const std::vector<std::u16string>& blocks, size_t count) {
    std::u16string text = u"\r\n";
    for (size_t i = 0; i < count; ++i) {
        text += i < blocks.size() && !blocks[i].empty()
                    ? blocks[i]
                    : TextBlock(static_cast<int>(i), {}, "empty block");
    }
    return Utf16File(text);
}

}  // namespace databuilder
