/*
 * Turns the data folder's name into bytes and back, one UTF-16 unit at a time with the low byte
 * first, so the result does not hang on the host's byte order.
 */
#include "engine/DirFile.h"

#include <cstdint>

#include "engine/System.h"
#include "platform/Files.h"
#include "platform/Text.h"

bool ReadDirFile(System& system, std::u16string_view path) {
    platform::File file;
    if (!file.Open(path, platform::File::Mode::Read)) return false;
    uint8_t bytes[160] = {};
    size_t got = 0;
    // The mark is skipped unread, whatever the file's first two bytes are.
    if (file.Seek(2)) file.Read(bytes, sizeof(bytes), &got);
    char16_t name[kDataFolderCapacity] = {};
    // An odd last byte is dropped: 5 bytes read give 2 characters. With nothing read the name
    // stays empty and the call still succeeds.
    for (size_t i = 0; i + 1 < got; i += 2) {
        name[i / 2] = static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8));
    }
    const std::u16string_view text(name, platform::BoundedLength(name, kDataFolderCapacity));
    platform::CopyText(system.runtime.dirText, kPathCapacity, text);
    platform::CopyText(system.dataFolder, kDataFolderCapacity, text);
    return true;
}

bool WriteDirFile(const System& system, std::u16string_view path) {
    const size_t length = platform::BoundedLength(system.dataFolder, kDataFolderCapacity);
    uint8_t bytes[2 + 2 * kDataFolderCapacity];
    bytes[0] = 0xFF;
    bytes[1] = 0xFE;
    for (size_t i = 0; i < length; ++i) {
        bytes[2 + 2 * i] = static_cast<uint8_t>(system.dataFolder[i] & 0xFF);
        bytes[3 + 2 * i] = static_cast<uint8_t>(system.dataFolder[i] >> 8);
    }
    platform::File file;
    // Three characters make 8 bytes with the mark; a failing close also counts as not written.
    return file.Open(path, platform::File::Mode::CreateAlways) &&
           file.Write(bytes, 2 * (1 + length)) && file.Close();
}
