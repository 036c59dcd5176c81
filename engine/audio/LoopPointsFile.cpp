#include "engine/audio/LoopPointsFile.h"

#include "platform/Text.h"

namespace {

constexpr size_t kLineUnits = 79;

// Reads lines as the wide text reader does: up to and including '\n', at most 79 units.
class LineReader {
public:
    explicit LineReader(std::u16string_view text) : text_(text) {}

    // False at the end of the text; the line buffer then keeps the previous line.
    bool Next() {
        if (at_ >= text_.size()) return false;
        size_t end = at_;
        while (end < text_.size() && end - at_ < kLineUnits) {
            if (text_[end++] == u'\n') break;
        }
        line_ = text_.substr(at_, end - at_);
        at_ = end;
        return true;
    }
    std::u16string_view Line() const { return line_; }

private:
    std::u16string_view text_;
    std::u16string_view line_;
    size_t at_ = 0;
};

// Skips comment lines. A file that ends inside them stops the skipping (the last comment
// stays in the buffer and parses as nothing).
void SkipComments(LineReader& reader) {
    while (reader.Next() && !reader.Line().empty() && reader.Line()[0] == u';') {
    }
}

// "<key>%u": the key exactly, then white space, an optional sign and digits.
uint32_t ParseValue(std::u16string_view line, std::u16string_view key) {
    if (line.substr(0, key.size()) != key) return 0;
    size_t i = key.size();
    while (i < line.size() && (line[i] == u' ' || line[i] == u'\t' || line[i] == u'\n')) ++i;
    bool negative = false;
    if (i < line.size() && (line[i] == u'+' || line[i] == u'-')) negative = line[i++] == u'-';
    uint64_t value = 0;
    bool any = false;
    for (; i < line.size() && line[i] >= u'0' && line[i] <= u'9'; ++i) {
        value = value * 10 + static_cast<uint64_t>(line[i] - u'0');
        if (value > UINT32_MAX) value = UINT32_MAX;
        any = true;
    }
    if (!any) return 0;
    const auto result = static_cast<uint32_t>(value);
    return negative ? 0u - result : result;
}

}  // namespace

std::u16string DecodeLoopPointsText(std::string_view bytes) {
    std::u16string text;
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        text = platform::FromUtf8(bytes.substr(3));
    } else {
        size_t at = bytes.size() >= 2 && bytes.substr(0, 2) == "\xFF\xFE" ? 2 : 0;
        for (; at + 1 < bytes.size(); at += 2) {
            text.push_back(static_cast<char16_t>(static_cast<uint8_t>(bytes[at]) |
                                                 static_cast<uint8_t>(bytes[at + 1]) << 8));
        }
    }
    std::u16string lines;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n') continue;
        lines.push_back(text[i]);
    }
    return lines;
}

LoopPoints ParseLoopPoints(std::u16string_view text) {
    LineReader reader(text);
    LoopPoints points{0, 0};
    SkipComments(reader);
    points.loopStart = ParseValue(reader.Line(), u"LoopStart=");
    reader.Next();
    SkipComments(reader);
    points.loopLength = ParseValue(reader.Line(), u"LoopLength=");
    reader.Next();
    return points;
}
