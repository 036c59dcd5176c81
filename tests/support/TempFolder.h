// A temporary folder for one test, removed with everything in it.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class TempFolder {
public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;

    const std::string& path() const { return path_; }  // ends with '/'
    // The folder as a game path (ending with '\').
    std::u16string gamePath() const;
    void Write(const std::string& name, const std::vector<uint8_t>& bytes) const;
    void WriteText(const std::string& name, const std::string& text) const;
    std::vector<uint8_t> Read(const std::string& name) const;
    bool Exists(const std::string& name) const;

private:
    std::string path_;
};

// UTF-16LE bytes of a UTF-8 text, with the byte-order mark when asked.
std::vector<uint8_t> Utf16Bytes(const std::string& utf8, bool withMark = true);
