// The painters of every picture family of the sample data, one source file each.
#pragma once
#include "tools/databuilder/media/Canvas.h"

namespace media {

class TextPainter;

void PaintTileSheet(Canvas& c, int sheet);                          // TileSheets.cpp
void PaintFieldSheet(Canvas& c, int leftGraphic, int rightGraphic);  // FieldSheets.cpp (-1: none)
void PaintMemberSheet(Canvas& c, int characterId);  // BattleMembers.cpp (0: the foe fighters)
void PaintMonsterSheet(Canvas& c, int picture);     // MonsterSheets.cpp
void PaintWeaponSheet(Canvas& c);                   // Weapons.cpp
void PaintHitSheet(Canvas& c);                      // Weapons.cpp
void PaintEffectCells(Canvas& c);                   // EffectCells.cpp
void PaintUiCells(Canvas& c);                       // UiCells.cpp
void PaintWindowSkin(Canvas& c);                    // WindowSkin.cpp
void PaintFaces(Canvas& c);                         // Faces.cpp
void PaintBackdrop(Canvas& c, int backdrop);        // Backdrops.cpp
void PaintTitleBackground(Canvas& c);               // TitlePictures.cpp
void PaintTitleSheet(Canvas& c, TextPainter& text); // TitlePictures.cpp
void PaintCard(Canvas& c, TextPainter& text);       // TitlePictures.cpp

// Field sheet cell of frame index m (facing code + walk frame) within a half.
constexpr int FieldCellX(int m) { return 16 * (m % 16); }
constexpr int FieldCellY(int m) { return 80 * (m / 16); }

}  // namespace media
