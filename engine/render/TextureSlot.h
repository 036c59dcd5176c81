// TextureSlot: what each of the renderer's 1,568 texture slots holds, and
// PictureSlotNames: the picture name behind each picture slot 0..543.
#pragma once
#include "state/MapSceneEntity.h"

struct TextureSlot {
    static constexpr int Count = 1568;
    static constexpr int FirstSmall = 528;  // 128x128 slots from here on; 512x512 below

    static constexpr int CardPicture = 3;
    static constexpr int WindowSkin = 5;
    static constexpr int AsciiFont = 6;
    static constexpr int AsciiFontOutlined = 7;
    static constexpr int FieldSheets = 24;    // + character id
    static constexpr int BattleMembers = 72;  // + character id
    static constexpr int UiCells = 120;
    static constexpr int WeaponPoses = 121;
    static constexpr int HitOverlay = 125;
    static constexpr int EffectCells = 129;
    static constexpr int Faces = 131;
    static constexpr int MapTiles = 160;
    static constexpr int CommonPictures = 184;
    static constexpr int FieldCharacters = 184;    // slot 184 holds the leader's sheet
    static constexpr int BattleBackgrounds = 280;  // + backdrop
    static constexpr int MonsterSheets = 296;
    static constexpr int GlyphPages = 424;     // + page 0..95
    static constexpr int MessageGlyphs = 528;  // + character k
};

// The names of slots 0..543 as one run: the graphics list, the map-texture list and
// the common list end to end.
class PictureSlotNames {
public:
    static constexpr int Count = kGraphicsListEntries + kMapTextureEntries + kCommonListEntries;

    explicit PictureSlotNames(AssetTables& tables) : tables_(tables) {}
    // The name for slot 0..Count-1.
    FileName16& operator[](int slot) const {
        if (slot < TextureSlot::MapTiles) return tables_.graphicsFileList[slot];
        if (slot < TextureSlot::CommonPictures) {
            return tables_.mapTextureList[slot - TextureSlot::MapTiles];
        }
        return tables_.commonFileList[slot - TextureSlot::CommonPictures];
    }

private:
    AssetTables& tables_;
};
