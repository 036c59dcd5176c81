// Files by game path: UTF-16, '\' separators, matched case-insensitively per component
// when the exact name is missing (data copied from Windows).
#pragma once
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>

#include "platform/MemoryFiles.h"

namespace platform {

// Longest game path the game builds (its path buffers hold 520 characters).
inline constexpr size_t kMaxGamePath = 520;

// The host path of a game path: '\' becomes '/', each component is taken as it stands or,
// when missing, by a case-insensitive match. With `mustExist` false the last component
// may be missing (a file about to be created). False when the path is too long or empty.
bool ResolveHostPath(std::u16string_view gamePath, std::string& hostPath, bool mustExist = true);

// A host path as a game path ('/' becomes '\').
std::u16string GamePathFromHost(std::string_view hostPath);

// The program folder (the running executable's folder) as a game path ending in '\'.
std::u16string ProgramFolder();
// Tests run the program in a folder of their own (an empty text restores the default).
void SetProgramFolderOverride(std::u16string_view gameFolder);

// An open file. Directories are refused. Reads and writes report what they moved. A path
// served from memory (MemoryFiles.h) opens for reading onto those bytes.
class File {
public:
    enum class Mode { Read, CreateAlways };
    File() = default;
    ~File();
    File(const File&) = delete;
    File& operator=(const File&) = delete;

    bool Open(std::u16string_view gamePath, Mode mode);
    bool IsOpen() const { return fd_ >= 0 || inMemory_; }
    // Reads up to `size` bytes; `got` receives the count. False on an I/O error.
    bool Read(void* buffer, size_t size, size_t* got);
    // Writes all `size` bytes; false when fewer were written.
    bool Write(const void* data, size_t size);
    bool Seek(int64_t offset);
    int64_t Size() const;
    // Flushes the written bytes to the disk.
    bool Sync();
    bool Close();

private:
    int fd_ = -1;
    bool inMemory_ = false;
    MemoryFile memory_ = {};
    size_t memoryAt_ = 0;
};

// True when the game path names an existing regular file (or one served from memory).
bool FileExists(std::u16string_view gamePath);
// Renames `from` over `to` in one step (both game paths).
bool ReplaceFile(std::u16string_view from, std::u16string_view to);
bool RemoveFile(std::u16string_view gamePath);

// A C stream on a game path ("rb" for shaders, PNG and Ogg files); null when missing.
// A path served from memory opens for reading onto those bytes.
std::FILE* OpenStream(std::u16string_view gamePath, const char* mode);

}  // namespace platform
