/*
 * Opens, reads, writes, renames and removes files named by game paths, using POSIX calls. Path
 * work funnels through ResolveHostPath, which walks a path one component at a time and swaps in
 * the spelling found on disk where the exact one is missing. Reads first ask the in-memory files
 * and go to disk only when none answers, while writes, renames and removals deal with the disk
 * alone. A File therefore holds either a descriptor or a view of memory, and its methods branch on
 * which. Failures come back as false, null or -1, not as exceptions.
 */
#include "platform/Files.h"

#include <dirent.h>
#include <fcntl.h>
#include <strings.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstring>
#include <vector>

#include "platform/MemoryFiles.h"
#include "platform/Text.h"

namespace platform {
namespace {

bool IsDirectory(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool Exists(const std::string& path) {
    struct stat st;
    return stat(path.c_str(), &st) == 0;
}

// The entry of `folder` whose name matches `name` ignoring ASCII case; empty when none.
std::string FindCaseInsensitive(const std::string& folder, const std::string& name) {
    // An empty folder stands for a relative path with nothing resolved yet, so the search starts
    // in the current directory.
    DIR* dir = opendir(folder.empty() ? "." : folder.c_str());
    if (dir == nullptr) return {};
    std::string found;
    while (dirent* entry = readdir(dir)) {
        // When several names differ only in case, the first one readdir returns wins; that order
        // is up to the file system.
        if (strcasecmp(entry->d_name, name.c_str()) == 0) {
            found = entry->d_name;
            break;
        }
    }
    closedir(dir);
    return found;
}

}  // namespace

bool ResolveHostPath(std::u16string_view gamePath, std::string& hostPath, bool mustExist) {
    hostPath.clear();
    // A path of 520 units is already refused, so 519 is the longest accepted.
    if (gamePath.empty() || gamePath.size() >= kMaxGamePath) return false;
    std::u16string unified(gamePath);
    for (auto& c : unified) {
        if (c == u'\\') c = u'/';
    }
    const std::string path = ToUtf8(unified);
    if (path.size() >= PATH_MAX) return false;

    std::vector<std::string> parts;
    // Running to pos == size() handles a trailing separator: "a/" gives "a", then an empty part
    // that is dropped. For "a/b", pos goes 0, 2, 4 and the loop ends.
    for (size_t pos = 0; pos <= path.size();) {
        size_t next = path.find('/', pos);
        if (next == std::string::npos) next = path.size();
        std::string part = path.substr(pos, next - pos);
        if (!part.empty() && part != ".") parts.push_back(std::move(part));
        pos = next + 1;
    }
    if (parts.empty()) return false;

    std::string built = path[0] == '/' ? "/" : "";
    auto join = [&built](const std::string& part) {
        return built.empty() || built.back() == '/' ? built + part : built + "/" + part;
    };
    // Each step extends `built` with the real spelling, so the next look-up searches a folder that
    // exists. With data/bgm on disk, Data\BGM resolves to "data", then "data/bgm". A ".." is
    // passed on as it stands.
    for (size_t i = 0; i < parts.size(); ++i) {
        std::string candidate = join(parts[i]);
        if (parts[i] != ".." && !Exists(candidate)) {
            const std::string match = FindCaseInsensitive(built, parts[i]);
            const bool last = i + 1 == parts.size();
            // This applies to a file about to be created as well: writing SAVE.DAT beside an
            // existing save.dat reuses that file instead of adding a second one.
            if (!match.empty()) {
                candidate = join(match);
            } else if (mustExist || !last) {
                return false;  // a missing component: "not found"
            }
        }
        built = std::move(candidate);
    }
    hostPath = built;
    return true;
}

std::u16string GamePathFromHost(std::string_view hostPath) {
    std::u16string text = FromUtf8(hostPath);
    for (auto& c : text) {
        if (c == u'/') c = u'\\';
    }
    return text;
}

namespace {
std::u16string g_programFolderOverride;
}  // namespace

void SetProgramFolderOverride(std::u16string_view gameFolder) {
    g_programFolderOverride = gameFolder;
}

std::u16string ProgramFolder() {
    if (!g_programFolderOverride.empty()) return g_programFolderOverride;
    char buffer[PATH_MAX + 1] = {};
    const ssize_t n = readlink("/proc/self/exe", buffer, PATH_MAX);
    if (n <= 0) return u".\\";
    // readlink does not terminate its text, so the length comes from its result.
    std::string path(buffer, static_cast<size_t>(n));
    // Keeps the last slash: "/opt/game/run" becomes "/opt/game/", which gives the closing '\' that
    // callers append names to.
    path.erase(path.find_last_of('/') + 1);
    return GamePathFromHost(path);
}

File::~File() { Close(); }

bool File::Open(std::u16string_view gamePath, Mode mode) {
    // Reusing an open object must not leak its descriptor, and it leaves fd_ at -1 while a memory
    // file is being served.
    Close();
    const bool creating = mode == Mode::CreateAlways;
    if (!creating) {
        if (const MemoryFile* served = FindMemoryFile(gamePath)) {
            memory_ = *served;
            inMemory_ = true;
            return true;
        }
    }
    std::string host;
    if (!ResolveHostPath(gamePath, host, !creating)) return false;
    // On Linux, opening a directory read-only succeeds, so it has to be refused by hand.
    if (IsDirectory(host)) return false;
    const int flags = creating ? (O_WRONLY | O_CREAT | O_TRUNC) : O_RDONLY;
    fd_ = ::open(host.c_str(), flags | O_CLOEXEC, 0644);
    return fd_ >= 0;
}

bool File::Read(void* buffer, size_t size, size_t* got) {
    if (inMemory_) {
        // Seek may put the position past the end, where the unsigned subtraction would wrap. With
        // 10 bytes, position 8 and a request for 5, this gives 2; at position 12 it gives 0.
        const size_t n = memoryAt_ < memory_.size ? std::min(size, memory_.size - memoryAt_) : 0;
        if (n > 0) std::memcpy(buffer, memory_.data + memoryAt_, n);
        memoryAt_ += n;
        if (got) *got = n;
        return true;
    }
    size_t total = 0;
    auto* out = static_cast<char*>(buffer);
    // read may deliver less than asked, so the loop goes on until the request is filled or the
    // file ends. Reaching the end is not an error: the result is true with a smaller count.
    while (fd_ >= 0 && total < size) {
        const ssize_t n = ::read(fd_, out + total, size - total);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            if (got) *got = total;
            return false;
        }
        if (n == 0) break;
        total += static_cast<size_t>(n);
    }
    if (got) *got = total;
    return fd_ >= 0;
}

// Returns false for a file served from memory, because such a file has no descriptor.
bool File::Write(const void* data, size_t size) {
    size_t total = 0;
    const auto* in = static_cast<const char*>(data);
    while (fd_ >= 0 && total < size) {
        const ssize_t n = ::write(fd_, in + total, size - total);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        total += static_cast<size_t>(n);
    }
    return fd_ >= 0;
}

bool File::Seek(int64_t offset) {
    if (inMemory_) {
        if (offset < 0) return false;
        memoryAt_ = static_cast<size_t>(offset);
        return true;
    }
    return fd_ >= 0 && ::lseek(fd_, static_cast<off_t>(offset), SEEK_SET) == offset;
}

int64_t File::Size() const {
    if (inMemory_) return static_cast<int64_t>(memory_.size);
    struct stat st;
    if (fd_ < 0 || fstat(fd_, &st) != 0) return -1;
    return st.st_size;
}

bool File::Sync() { return inMemory_ || (fd_ >= 0 && ::fsync(fd_) == 0); }

bool File::Close() {
    inMemory_ = false;
    memoryAt_ = 0;
    if (fd_ < 0) return true;
    // The descriptor is forgotten even when close fails: Linux has released the number by then,
    // and a second close could hit a file opened since.
    const bool ok = ::close(fd_) == 0;
    fd_ = -1;
    return ok;
}

bool FileExists(std::u16string_view gamePath) {
    if (FindMemoryFile(gamePath) != nullptr) return true;
    std::string host;
    if (!ResolveHostPath(gamePath, host)) return false;
    struct stat st;
    return stat(host.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool ReplaceFile(std::u16string_view from, std::u16string_view to) {
    std::string hostFrom, hostTo;
    // The source must exist but the target need not. A target that differs only in case from an
    // existing file replaces that file. rename cannot cross file systems and then fails.
    if (!ResolveHostPath(from, hostFrom) || !ResolveHostPath(to, hostTo, false)) return false;
    return ::rename(hostFrom.c_str(), hostTo.c_str()) == 0;
}

bool RemoveFile(std::u16string_view gamePath) {
    std::string host;
    return ResolveHostPath(gamePath, host) && ::unlink(host.c_str()) == 0;
}

std::FILE* OpenStream(std::u16string_view gamePath, const char* mode) {
    std::string host;
    // Only the first letter of the mode decides: 'w' and 'a' bypass the memory files and allow a
    // missing last component.
    const bool writing = mode[0] == 'w' || mode[0] == 'a';
    if (const MemoryFile* memory = writing ? nullptr : FindMemoryFile(gamePath)) {
        // An empty file still needs a buffer to stand on.
        static uint8_t empty[1];
        void* bytes = memory->size > 0 ? const_cast<uint8_t*>(memory->data) : empty;
        return fmemopen(bytes, memory->size, "rb");
    }
    if (!ResolveHostPath(gamePath, host, !writing)) return nullptr;
    if (IsDirectory(host)) return nullptr;
    return std::fopen(host.c_str(), mode);
}

}  // namespace platform
