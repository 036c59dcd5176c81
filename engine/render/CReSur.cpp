#include "engine/render/CReSur.h"

#include <cstdint>
#include <string_view>

#include "engine/Game.h"
#include "engine/System.h"
#include "engine/render/CDx_Gr.h"
#include "engine/render/CLoadTex.h"
#include "engine/render/GlyphPageStep.h"
#include "engine/render/TextureSlot.h"
#include "platform/Clock.h"
#include "platform/Text.h"
#include "state/MapSceneEntity.h"

namespace {

constexpr size_t kNameUnits = sizeof(FileName16::text) / sizeof(char16_t);
constexpr int kLeaderSlot = TextureSlot::FieldCharacters;
constexpr int kPartyCapacity = 5;

// The staged load's step, 0..96, never reset in a run.
int g_step = 0;

// The sheet now in slot 184: its name and the slot's texture serial when it was loaded.
FileName16 g_leaderName{};
uint32_t g_leaderSerial = 0;

std::u16string_view NameOf(const FileName16& name) {
    return {name.text, platform::BoundedLength(name.text, kNameUnits)};
}

void CopyName(FileName16& to, const FileName16& from) { to = from; }

// Loads dataRoot + name into the slot. An over-long path is cut to the data root and
// fails as "not found".
bool LoadNamed(const System& system, int slot, const FileName16& name) {
    char16_t path[kPathCapacity];
    platform::CopyText(path, kPathCapacity, system.runtime.dataRoot);
    platform::AppendText(path, kPathCapacity, NameOf(name));
    CLoadTex loader;
    return loader.LoadPng(slot, path);
}

}  // namespace

CReSur::CReSur()
    : renderer_(g_game->graphics), system_(g_game->system), mapScene_(g_game->mapScene) {}

int CReSur::StagedStep() { return g_step; }

void CReSur::ResetForTest() {
    g_step = 0;
    g_leaderName = {};
    g_leaderSerial = 0;
}

// Releases the slot, records its name and loads dataRoot + name.
bool CReSur::LoadSlot(int slot) {
    AssetTables& tables = *mapScene_->GetAssetTables();
    renderer_->ReleaseTexture(slot);
    CopyName(tables.loadedPictureNames[slot], PictureSlotNames(tables)[slot]);
    const bool ok = LoadNamed(*system_, slot, tables.loadedPictureNames[slot]);
    platform::GameClock().Sleep(0);
    return ok;
}

// Slots first..last of the staged load; "null0000.png" leaves a slot empty.
bool CReSur::LoadStagedSlots(int first, int last) {
    AssetTables& tables = *mapScene_->GetAssetTables();
    for (int slot = first; slot <= last; ++slot) {
        if (NameOf(PictureSlotNames(tables)[slot]) == u"null0000.png") {
            renderer_->ReleaseTexture(slot);
            CopyName(tables.loadedPictureNames[slot], PictureSlotNames(tables)[slot]);
            platform::GameClock().Sleep(0);
            continue;
        }
        if (!LoadSlot(slot)) return false;
    }
    return true;
}

// The slots whose name differs from the one loaded.
bool CReSur::ReloadChanged(int first, int last) {
    AssetTables& tables = *mapScene_->GetAssetTables();
    for (int slot = first; slot <= last; ++slot) {
        if (NameOf(PictureSlotNames(tables)[slot]) == NameOf(tables.loadedPictureNames[slot])) {
            continue;
        }
        if (!LoadSlot(slot)) return false;
    }
    return true;
}

bool CReSur::Reload(int kind) {
    PlayState& play = *mapScene_->GetPlayState();
    if (play.textureLoadPending == 1 && kind == 0) {
        const int a = g_step;
        if (a >= kStagedSteps) {
            g_step = kStagedSteps;
            play.textureLoadPending = 0;
            return true;
        }
        if (a <= 41 && !LoadStagedSlots(10 * a, 10 * a + 9)) return false;
        if (a == 42 && !LoadStagedSlots(420, 423)) return false;
        RunGlyphPageStep(GlyphPageForStep(a, system_->runtime.fontChoice));
        g_step = a + 1;
    } else if (play.textureLoadPending == 0 && kind == 2) {
        if (!ReloadChanged(TextureSlot::MapTiles, TextureSlot::CommonPictures - 1)) return false;
    } else if (play.textureLoadPending == 0 && kind == 3) {
        if (!ReloadChanged(TextureSlot::CommonPictures, PictureSlotNames::Count - 1)) {
            return false;
        }
    }
    return ReloadLeaderSprite();
}

bool CReSur::ReloadLeaderSprite() {
    PlayState& play = *mapScene_->GetPlayState();
    const int size = play.partySize < kPartyCapacity ? play.partySize : kPartyCapacity;
    int leader = -1;
    for (int k = 0; k < size && leader < 0; ++k) {
        const int id = play.partyMembers[k];
        // A member id outside the character table counts as absent.
        if (id >= 0 && id < kCharacterCount && play.absentFlags[id] == 0) leader = id;
    }
    if (leader < 0) return true;

    AssetTables& tables = *mapScene_->GetAssetTables();
    const int entry = TextureSlot::FieldSheets + leader;
    CopyName(tables.loadedPictureNames[entry], PictureSlotNames(tables)[entry]);
    // The same sheet still in the slot keeps its pixels: nothing to decode.
    const uint32_t serial = renderer_->SlotSerial(kLeaderSlot);
    if (serial != 0 && serial == g_leaderSerial &&
        NameOf(g_leaderName) == NameOf(tables.loadedPictureNames[entry])) {
        return true;
    }
    renderer_->ReleaseTexture(kLeaderSlot);
    const bool ok = LoadNamed(*system_, kLeaderSlot, tables.loadedPictureNames[entry]);
    g_leaderSerial = ok ? renderer_->SlotSerial(kLeaderSlot) : 0;
    CopyName(g_leaderName, tables.loadedPictureNames[entry]);
    return ok;
}
