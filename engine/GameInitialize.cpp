// Game::Initialize: everything that stays loaded for the whole run.
#include <cmath>
#include <memory>
#include <numbers>
#include <string>

#include "engine/Game.h"
#include "engine/System.h"
#include "engine/audio/CLoadSnd.h"
#include "engine/render/CReSur.h"
#include "engine/render/GlyphCell.h"
#include "platform/MessageBox.h"
#include "platform/Text.h"
#include "state/CLoadFile.h"
#include "state/CharacterStats.h"
#include "state/MapSceneEntity.h"
#include "state/ParameterFiles.h"

namespace {

std::u16string DataPath(const System& system, std::u16string_view name) {
    return std::u16string(system.runtime.dataRoot) + std::u16string(name);
}

void ShowStepFailure(std::u16string_view text) { platform::ShowMessageBox(text, u"Error"); }

void FillTrigTables(AssetTables& a) {
    for (int k = 0; k < 256; ++k) {
        a.cosTable[k] = std::cos(k * std::numbers::pi / 128.0);
        a.sinTable[k] = std::sin(k * std::numbers::pi / 128.0);
    }
}

// A parameter file read whole into a zeroed buffer (a short file leaves zeros).
std::unique_ptr<uint8_t[]> ReadParameterFile(CLoadFile& loader, const std::u16string& path,
                                             size_t bytes) {
    auto buffer = std::make_unique<uint8_t[]>(bytes);
    if (!loader.ReadFileBytes(path, buffer.get(), bytes)) return nullptr;
    return buffer;
}

}  // namespace

bool Game::Initialize() {
    MapSceneEntity& scene = *mapScene;
    DataTables& d = scene.dataTables;
    AssetTables& a = scene.assetTables;
    PlayState& p = scene.playState;
    RuntimeState& rt = system->runtime;
    CLoadFile loader(system, mapScene);

    // 1. Cosine and sine by 8-bit angle.
    FillTrigTables(a);
    // 2, 3. The item and magic parameter tables.
    auto items = ReadParameterFile(loader, DataPath(*system, u"sys\\item0003.dat"), kItemFileBytes);
    if (!items) return false;
    ParseItemRecords(items.get(), d.items);
    auto magic =
        ReadParameterFile(loader, DataPath(*system, u"sys\\magi0001.dat"), kMagicFileBytes);
    if (!magic) return false;
    ParseMagicRecords(magic.get(), d.magic);
    // 4. Experience per level and the totals needed to reach each level.
    FillExpTables(d);
    // 5. Item and magic descriptions.
    if (!loader.LoadItemTexts(DataPath(*system, u"sys\\item0001.txt"))) return false;
    if (!loader.LoadMagicTexts(DataPath(*system, u"sys\\magi0001.txt"))) return false;
    // 6. The live monster records from the built-in ones.
    for (int k = 0; k < kMonsterKinds; ++k) {
        scene.monsters[k] = DeriveMonsterRecord(p.monsterBaseTable[k]);
    }
    // 7. Sound, unless the game runs silent.
    if (rt.audioUnavailable == 0 && rt.soundMode == static_cast<int32_t>(SoundMode::Ogg)) {
        if (!loader.LoadSoundList(DataPath(*system, u"ogg\\ogg_0000.txt"))) return false;
        // The 32 effects, the 64 tracks with their loop points, the voice and the thread.
        const auto line = [&a](int n) {
            const char16_t* name = a.soundFileList[n].text;
            return std::u16string_view(name, platform::BoundedLength(name, 36));
        };
        if (!CLoadSnd(audio, system).LoadSounds(line)) return false;
    }
    // 8. No map yet; the opening track.
    loader.FreeMapCells();
    rt.currentMusic = 0;
    p.mapId = 0;
    p.previousMapId = 0;
    // 9. Talk texts.
    if (!loader.LoadTalkTexts(DataPath(*system, u"scn\\talk0000.txt"))) return false;
    // 10..12. The picture lists: graphics, the opening map's textures, the common pictures.
    if (!loader.LoadGraphicsList(DataPath(*system, u"grp\\grp_0003.txt"))) {
        ShowStepFailure(u"失敗しました。1");
        return false;
    }
    if (!loader.LoadMapTextureList(DataPath(*system, u"scn\\scn000_1.txt"))) {
        ShowStepFailure(u"失敗しました。2");
        return false;
    }
    if (!loader.LoadCommonFileList(DataPath(*system, u"scn\\scn000_2.txt"))) {
        ShowStepFailure(u"失敗しました。3");
        return false;
    }
    // 13. The name tables.
    if (!loader.LoadItemNames(DataPath(*system, u"sys\\item0000.txt")) ||
        !loader.LoadMagicNames(DataPath(*system, u"sys\\magi0000.txt")) ||
        !loader.LoadMonsterNames(DataPath(*system, u"sys\\mons0000.txt")) ||
        !loader.LoadSystemWords(DataPath(*system, u"sys\\sys_0000.txt")) ||
        !loader.LoadCharacterNames(DataPath(*system, u"sys\\name0003.txt"))) {
        return false;
    }
    // 14. The characters that get glyph cells.
    FillCharacterRepertoire(d.characterRepertoire, kRepertoireCapacity);
    // 15. The staged picture load's opening step (the title frames run the rest).
    if (!CReSur().Reload(0)) {
        ShowStepFailure(u"失敗しました。4");
        return false;
    }
    return true;
}
