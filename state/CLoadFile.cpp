#include "state/CLoadFile.h"

#include <memory>

// Upward, on purpose: CLoadFile reads and writes the data folder's dir file, and its default
// constructor takes System and the game-state record from the one Game.
#include "engine/DirFile.h"
#include "engine/Game.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "state/MapSceneEntity.h"

namespace {

constexpr char16_t kCr = u'\r';
constexpr char16_t kLf = u'\n';

// The first `limit` bytes of a file as UTF-16LE units. Tables never take more than their
// slots hold, so the read is bounded by the table, not by the file.
class UnitFile {
public:
    bool Open(std::u16string_view path, size_t limitBytes) {
        platform::File file;
        if (!file.Open(path, platform::File::Mode::Read)) return false;
        bytes_ = std::make_unique<uint8_t[]>(limitBytes);
        file.Read(bytes_.get(), limitBytes, &size_);
        return true;
    }
    void Skip(size_t bytes) { position_ += bytes; }
    // The next unit; false at the end (an odd last byte is not a unit).
    bool Next(char16_t& unit) {
        if (position_ + 2 > size_) return false;
        unit = static_cast<char16_t>(bytes_[position_] | bytes_[position_ + 1] << 8);
        position_ += 2;
        return true;
    }

private:
    std::unique_ptr<uint8_t[]> bytes_;
    size_t size_ = 0;
    size_t position_ = 0;
};

constexpr size_t kMarkBytes = 2;

// Name slots lowest..highest of `width` units each. A slot's length is set only when its
// CR LF fits; a full slot without one leaves the rest of the line to the next slot.
template <int Width>
bool LoadNameTable(std::u16string_view path, char16_t (*slots)[Width], int32_t* lengths, int lowest,
                   int highest) {
    UnitFile file;
    const size_t units = static_cast<size_t>(highest - lowest + 1) * Width;
    if (!file.Open(path, kMarkBytes + 2 * units)) {
        ShowMissingFileMessage(path);
        return false;
    }
    file.Skip(kMarkBytes);
    for (int slot = lowest; slot <= highest; ++slot) {
        for (int i = 0; i < Width; ++i) {
            char16_t unit;
            if (!file.Next(unit)) return true;  // a short file leaves the rest as it was
            slots[slot][i] = unit;
            if (i > 0 && slots[slot][i - 1] == kCr && unit == kLf) {
                lengths[slot] = i - 1;
                break;
            }
        }
    }
    return true;
}

// Blocks of six CR LF lines; a block also ends when its 800 units are full.
bool LoadTextBlocks(std::u16string_view path, TextBlock* blocks, int count) {
    constexpr int kUnits = static_cast<int>(sizeof(TextBlock::text) / sizeof(char16_t));
    constexpr size_t kSkipBytes = 6;  // the mark and the two units after it
    UnitFile file;
    if (!file.Open(path, kSkipBytes + 2 * static_cast<size_t>(count) * kUnits)) {
        ShowMissingFileMessage(path);
        return false;
    }
    file.Skip(kSkipBytes);
    for (int b = 0; b < count; ++b) {
        char16_t previous = 0;
        int lines = 0;
        for (int i = 0; i < kUnits && lines < 6; ++i) {
            char16_t unit;
            if (!file.Next(unit)) return true;
            blocks[b].text[i] = unit;
            if (previous == kCr && unit == kLf) ++lines;
            previous = unit;
        }
    }
    return true;
}

// Fixed 36-byte lines: 16 name characters, then CR LF (which become zeros).
bool LoadFileNameList(std::u16string_view path, FileName16* entries, int count) {
    constexpr int kLineUnits = 18;
    UnitFile file;
    if (!file.Open(path, kMarkBytes + 2 * static_cast<size_t>(count) * kLineUnits)) {
        ShowMissingFileMessage(path);
        return false;
    }
    file.Skip(kMarkBytes);
    for (int e = 0; e < count; ++e) ZeroRecord(entries[e]);  // no lines left from a longer list
    for (int e = 0; e < count; ++e) {
        FileName16& entry = entries[e];
        for (int i = 0; i < kLineUnits; ++i) {
            if (!file.Next(entry.text[i])) return true;
        }
        if (entry.text[16] == kCr && entry.text[17] == kLf) {
            entry.text[16] = 0;
            entry.text[17] = 0;
        }
    }
    return true;
}

}  // namespace

void ShowMissingFileMessage(std::u16string_view path) {
    std::u16string text(path);
    text += u" ファイルが見つかりません";
    platform::ShowMessageBox(text, u"Message");
}

CLoadFile::CLoadFile() : CLoadFile(g_game->system, g_game->mapScene) {}

CLoadFile::CLoadFile(System* system, MapSceneEntity* mapScene)
    : system_(system), mapScene_(mapScene) {}

bool CLoadFile::LoadItemNames(std::u16string_view path) {
    DataTables& d = mapScene_->dataTables;
    return LoadNameTable(path, d.itemNames, d.itemNameLengths, 1, 303);
}

bool CLoadFile::LoadMagicNames(std::u16string_view path) {
    DataTables& d = mapScene_->dataTables;
    return LoadNameTable(path, d.magicNames, d.magicNameLengths, 1, 120);
}

bool CLoadFile::LoadMonsterNames(std::u16string_view path) {
    DataTables& d = mapScene_->dataTables;
    return LoadNameTable(path, d.monsterNames, d.monsterNameLengths, 1, 351);
}

bool CLoadFile::LoadSystemWords(std::u16string_view path) {
    DataTables& d = mapScene_->dataTables;
    return LoadNameTable(path, d.systemWords, d.systemWordLengths, 1, 119);
}

bool CLoadFile::LoadCharacterNames(std::u16string_view path) {
    DataTables& d = mapScene_->dataTables;
    return LoadNameTable(path, d.characterNames, d.characterNameLengths, 0, 47);
}

bool CLoadFile::LoadItemTexts(std::u16string_view path) {
    return LoadTextBlocks(path, mapScene_->dataTables.itemTexts, kItemTextBlocks);
}

bool CLoadFile::LoadMagicTexts(std::u16string_view path) {
    return LoadTextBlocks(path, mapScene_->dataTables.magicTexts, kMagicTextBlocks);
}

bool CLoadFile::LoadTalkTexts(std::u16string_view path) {
    return LoadTextBlocks(path, mapScene_->dataTables.talkTexts, kTalkTextBlocks);
}

bool CLoadFile::LoadSoundList(std::u16string_view path) {
    return LoadFileNameList(path, mapScene_->assetTables.soundFileList, kFileListCapacity);
}

bool CLoadFile::LoadMapFileList(std::u16string_view path) {
    return LoadFileNameList(path, mapScene_->assetTables.mapFileList, kFileListCapacity);
}

bool CLoadFile::LoadGraphicsList(std::u16string_view path) {
    return LoadFileNameList(path, mapScene_->assetTables.graphicsFileList, kGraphicsListEntries);
}

bool CLoadFile::LoadMapTextureList(std::u16string_view path) {
    return LoadFileNameList(path, mapScene_->assetTables.mapTextureList, kMapTextureEntries);
}

bool CLoadFile::LoadCommonFileList(std::u16string_view path) {
    return LoadFileNameList(path, mapScene_->assetTables.commonFileList, kCommonListEntries);
}

bool CLoadFile::FreeMapCells() {
    PlayState& play = mapScene_->playState;
    delete[] play.mapCells;
    play.mapCells = nullptr;
    return true;
}

bool CLoadFile::ReadFileBytes(std::u16string_view path, void* buffer, size_t count, size_t* got) {
    platform::File file;
    if (!file.Open(path, platform::File::Mode::Read)) {
        ShowMissingFileMessage(path);
        return false;
    }
    size_t read = 0;
    file.Read(buffer, count, &read);
    if (got != nullptr) *got = read;
    return true;
}

bool CLoadFile::FileExists(std::u16string_view path) {
    platform::File file;
    return file.Open(path, platform::File::Mode::Read);
}

bool CLoadFile::ReadDataDirFile(std::u16string_view path) { return ReadDirFile(*system_, path); }

bool CLoadFile::WriteDataDirFile(std::u16string_view path) {
    WriteDirFile(*system_, path);
    return true;
}
