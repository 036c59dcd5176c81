/*
 * Builds each output file in memory as UTF-16LE bytes and writes it in one go. Both writers start
 * from the FF FE mark, append units through PutUnit and finish in WriteBytes, which reports
 * failure by its result and the error text. The name list widens single bytes and pads to a fixed
 * width, while the line writer decodes UTF-8 through Widen. HostPath touches no file and just
 * joins and converts a path.
 */
#include "tools/databuilder/media/TextFiles.h"

#include <fstream>

namespace media {

const char kNullPicture[] = "null0000.png";

namespace {

void PutUnit(std::string& out, char16_t unit) {
    // Splitting the unit by hand gives low byte first on any host, which matches the FF FE mark.
    out.push_back(static_cast<char>(unit & 0xFF));
    out.push_back(static_cast<char>(unit >> 8));
}

// UTF-8 to UTF-16 for the few texts this module writes (no validation needed beyond ours).
std::u16string Widen(const std::string& text) {
    std::u16string out;
    for (size_t i = 0; i < text.size();) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        char32_t cp;
        int extra;
        if (c < 0x80) cp = c, extra = 0;
        else if ((c >> 5) == 6) cp = c & 0x1F, extra = 1;
        else if ((c >> 4) == 14) cp = c & 0x0F, extra = 2;
        else cp = c & 0x07, extra = 3;
        // A sequence cut off by the end of the text yields a code point from the bytes there are;
        // i then passes the end and the outer loop stops.
        for (int k = 1; k <= extra && i + k < text.size(); ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += extra + 1;
        if (cp >= 0x10000) {
            cp -= 0x10000;
            // Surrogate pair: U+1F600 leaves 0xF600, whose upper bits 0x3D give D83D and lower
            // bits 0x200 give DE00.
            out.push_back(static_cast<char16_t>(0xD800 + (cp >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (cp & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(cp));
        }
    }
    return out;
}

bool WriteBytes(const std::string& path, const std::string& bytes, std::string& error) {
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    // A failed open also leaves the stream in a failed state, so this check covers it.
    if (!file) {
        error = "cannot write " + path;
        return false;
    }
    return true;
}

}  // namespace

bool WriteNameList(const std::string& path, const std::vector<std::string>& names,
                   std::string& error) {
    std::string bytes = "\xFF\xFE";
    for (const std::string& name : names) {
        // Names are checked before the file is opened, so a rejected list leaves an existing file
        // as it was. A name of exactly 16 bytes passes and gets no padding.
        if (name.size() > kNameUnits) {
            error = "file name longer than 16 characters: " + name;
            return false;
        }
        for (int k = 0; k < kNameUnits; ++k)
            PutUnit(bytes, k < static_cast<int>(name.size()) ? static_cast<char16_t>(name[k]) : 0);
        PutUnit(bytes, u'\r');
        PutUnit(bytes, u'\n');
    }
    return WriteBytes(path, bytes, error);
}

bool WriteUtf16Lines(const std::string& path, const std::vector<std::string>& lines,
                     std::string& error) {
    std::string bytes = "\xFF\xFE";
    for (const std::string& line : lines) {
        for (char16_t unit : Widen(line)) PutUnit(bytes, unit);
        PutUnit(bytes, u'\r');
        PutUnit(bytes, u'\n');
    }
    return WriteBytes(path, bytes, error);
}

std::string HostPath(const std::string& dataDir, const std::string& gameName) {
    std::string path = dataDir;
    // An empty folder gets no slash, so the result does not become an absolute path by accident.
    if (!path.empty() && path.back() != '/') path.push_back('/');
    for (char c : gameName) path.push_back(c == '\\' ? '/' : c);
    return path;
}

}  // namespace media
