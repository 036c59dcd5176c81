// CLoadFile: the file reader view: data tables, lists, save files and the settings file.
// Built on the stack; it owns nothing.
#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "state/SharedRecords.h"

class System;
class MapSceneEntity;

class CLoadFile {
public:
    // The System and game-state pointers of g_game.
    CLoadFile();
    CLoadFile(System* system, MapSceneEntity* mapScene);
    virtual ~CLoadFile() = default;

    // Name tables: one name per line into fixed slots (a line too long for its slot runs on
    // into the next slot). False, with a message, when the file is missing.
    bool LoadItemNames(std::u16string_view path);
    bool LoadMagicNames(std::u16string_view path);
    bool LoadMonsterNames(std::u16string_view path);
    bool LoadSystemWords(std::u16string_view path);
    bool LoadCharacterNames(std::u16string_view path);

    // Text-block files: blocks of six lines.
    bool LoadItemTexts(std::u16string_view path);
    bool LoadMagicTexts(std::u16string_view path);
    bool LoadTalkTexts(std::u16string_view path);

    // File-name lists of fixed 16-character lines; entries past the file's end are cleared.
    bool LoadSoundList(std::u16string_view path);
    bool LoadMapFileList(std::u16string_view path);
    bool LoadGraphicsList(std::u16string_view path);
    bool LoadMapTextureList(std::u16string_view path);
    bool LoadCommonFileList(std::u16string_view path);

    // Frees the map cell buffer and clears its pointer. Always true.
    bool FreeMapCells();
    // Up to `count` bytes of a file into `buffer` (the rest untouched); false with the
    // missing-file message when it cannot be opened. `got` (optional) receives the count.
    bool ReadFileBytes(std::u16string_view path, void* buffer, size_t count, size_t* got = nullptr);
    // True when the file can be opened for reading.
    bool FileExists(std::u16string_view path);

    // Save files (65,536 bytes): file -> slot image, slot image -> live state, and live
    // state -> slot image -> file (written beside it and renamed over it, so a failed
    // write leaves the old file as it was).
    bool ReadSaveFile(std::u16string_view path, int slot);
    void ApplySaveSlot(int slot);
    bool WriteSaveFile(std::u16string_view path, int slot);

    // "Game.ini": the 40-byte settings record. Reading never fails (a missing file keeps
    // the defaults); writing reports a file that cannot be created or written.
    bool ReadSettingsFile(std::u16string_view path);
    bool WriteSettingsFile(std::u16string_view path);
    // "dir.txt", as the program entry reads and writes it.
    bool ReadDataDirFile(std::u16string_view path);
    bool WriteDataDirFile(std::u16string_view path);

private:
    System* system_ = nullptr;
    MapSceneEntity* mapScene_ = nullptr;
};

// "save0001.dat" .. "save0016.dat": the file name of save slot 0..15.
std::u16string SaveFileName(int slot);

// The message of a data file that cannot be opened ("<path> ファイルが見つかりません").
void ShowMissingFileMessage(std::u16string_view path);
