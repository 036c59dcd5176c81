/*
 * Builds the slot lists that name a picture for each texture, and the table of files with the
 * function that paints each one. Both sides form their names with the same patterns, so a name put
 * into a list needs a matching entry in PictureFiles. Slots without a picture of their own mostly
 * share kNullPicture. SheetUsed decides both whether a field sheet is listed and whether it is
 * painted, which keeps the two in step.
 */
#include "tools/databuilder/media/Catalog.h"

#include <algorithm>
#include <cstdio>

#include "tools/databuilder/GraphicsPlan.h"
#include "tools/databuilder/media/Pictures.h"
#include "tools/databuilder/media/TextFiles.h"

namespace media {

namespace {

// The ids also place the pictures in GraphicsList: 24 + id gives slots 64..68 and 72 + id gives
// 112..116. An id of 48 or more would run into the interface sheet at slot 120.
constexpr int kHeroes[] = {40, 41, 42, 43, 44};
constexpr int kFieldSheets = 96;    // common entries 0..95: slots 184..279
constexpr int kBackdropEntry = 96;  // common entries 96..111: slots 280..295
constexpr int kBackdropFiles = 4;   // backdrops 0..3 drawn; 4..15 repeat them
constexpr int kMonsterEntry = 112;  // common entries 112..239: slots 296..423
// These fill common entries 112..118; the remaining monster entries keep the null picture.
constexpr int kMonsterPictures = 7;  // pictures 0..6
constexpr int kLoadedCommonEntries = 240;  // 240..359 alias glyph pages and message glyphs

// The pattern must take exactly one int. Results longer than 31 characters are cut off, not
// written past the buffer.
std::string Numbered(const char* pattern, int n) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, pattern, n);
    return buffer;
}

bool GraphicUsed(int g) {
    return std::find(std::begin(graphics::kAllUsed), std::end(graphics::kAllUsed), g) !=
           std::end(graphics::kAllUsed);
}

// A graphic that has pixels (invisible and exit markers are blank halves).
int Drawn(int g) {
    // The -1 is handed on to PaintFieldSheet for a half that stays empty.
    return GraphicUsed(g) && g != graphics::kInvisible && g != graphics::kExitMarker ? g : -1;
}

// A sheet holds two graphics side by side: sheet 3 has graphic 6 on the left and 7 on the right.
// One drawn half is enough to need the file.
bool SheetUsed(int sheet) { return Drawn(2 * sheet) >= 0 || Drawn(2 * sheet + 1) >= 0; }

int HeroGraphic(int id) {
    switch (id) {
        case 41: return graphics::kHero41;
        case 42: return graphics::kHero42;
        case 43: return graphics::kHero43;
        case 44: return graphics::kHero44;
        // Hero 40, and any id not listed above.
        default: return graphics::kHero40;
    }
}

std::string FieldSheetName(int sheet) { return Numbered("grp\\ch%03d.png", sheet); }
std::string LeaderSheetName(int id) { return Numbered("grp\\lead%02d.png", id); }

}  // namespace

std::vector<std::string> GraphicsList() {
    // Starting from the null picture gives the slots skipped below, such as 1, 4 and 130, a valid
    // name.
    std::vector<std::string> names(kGraphicsEntries, kNullPicture);
    names[0] = "grp\\title0.png";
    names[2] = "grp\\title2.png";
    names[3] = "grp\\card.png";
    names[5] = "grp\\window.png";
    for (int id : kHeroes) {
        // The leader's sheet replaces slot 184, whose right half is the invisible look, so
        // a leader sheet keeps its right half empty; hero 40's is the first common sheet.
        names[24 + id] = id == 40 ? FieldSheetName(0) : LeaderSheetName(id);
        names[72 + id] = Numbered("grp\\btl%02d.png", id);
    }
    names[120] = "grp\\ui.png";
    // Several slots share one file, which PictureFiles therefore lists only once.
    for (int slot = 121; slot <= 124; ++slot) names[slot] = "grp\\weapon.png";
    for (int slot = 125; slot <= 128; ++slot) names[slot] = "grp\\hit.png";
    names[129] = "grp\\effect.png";
    names[131] = "grp\\face.png";
    return names;
}

std::vector<std::string> MapTextureList() {
    std::vector<std::string> names(kMapTextureEntries, kNullPicture);
    for (int sheet = 0; sheet < 8; ++sheet) names[sheet] = Numbered("grp\\tile%02d.png", sheet);
    return names;
}

std::vector<std::string> CommonList() {
    std::vector<std::string> names(kCommonEntries, "");
    // Has to come before the loops below, which replace some of these names.
    for (int k = 0; k < kLoadedCommonEntries; ++k) names[k] = kNullPicture;
    for (int sheet = 0; sheet < kFieldSheets; ++sheet)
        if (SheetUsed(sheet)) names[sheet] = FieldSheetName(sheet);
    // Backdrop 5, for example, goes to entry 101 and names bg01.png, so only the four painted
    // files are ever referred to.
    for (int b = 0; b < 16; ++b)
        names[kBackdropEntry + b] = Numbered("grp\\bg%02d.png", b % kBackdropFiles);
    for (int p = 0; p < kMonsterPictures; ++p)
        names[kMonsterEntry + p] = Numbered("grp\\mon%d.png", p);
    return names;
}

// The painters are only stored here and run later, so they capture ids and sheet numbers by value;
// a reference to a loop variable would no longer be valid by then.
std::vector<PictureFile> PictureFiles() {
    std::vector<PictureFile> files;
    auto add = [&](std::string name, std::function<void(Canvas&, TextPainter&)> paint) {
        files.push_back({std::move(name), std::move(paint)});
    };
    // Paints nothing, so the picture keeps whatever its canvas starts with.
    add(kNullPicture, [](Canvas&, TextPainter&) {});
    add("grp\\title0.png", [](Canvas& c, TextPainter&) { PaintTitleBackground(c); });
    add("grp\\title2.png", [](Canvas& c, TextPainter& t) { PaintTitleSheet(c, t); });
    add("grp\\card.png", [](Canvas& c, TextPainter& t) { PaintCard(c, t); });
    add("grp\\window.png", [](Canvas& c, TextPainter&) { PaintWindowSkin(c); });
    for (int id : kHeroes) {
        // Hero 40 has no leader file: his slot names field sheet 0, which the sheet loop below
        // adds as long as graphic 0 or 1 is drawn.
        if (id != 40)
            add(LeaderSheetName(id), [id](Canvas& c, TextPainter&) {
                PaintFieldSheet(c, HeroGraphic(id), -1);
            });
        add(Numbered("grp\\btl%02d.png", id), [id](Canvas& c, TextPainter&) { PaintMemberSheet(c, id); });
    }
    add("grp\\ui.png", [](Canvas& c, TextPainter&) { PaintUiCells(c); });
    add("grp\\weapon.png", [](Canvas& c, TextPainter&) { PaintWeaponSheet(c); });
    add("grp\\hit.png", [](Canvas& c, TextPainter&) { PaintHitSheet(c); });
    add("grp\\effect.png", [](Canvas& c, TextPainter&) { PaintEffectCells(c); });
    add("grp\\face.png", [](Canvas& c, TextPainter&) { PaintFaces(c); });
    for (int sheet = 0; sheet < 8; ++sheet)
        add(Numbered("grp\\tile%02d.png", sheet), [sheet](Canvas& c, TextPainter&) { PaintTileSheet(c, sheet); });
    for (int sheet = 0; sheet < kFieldSheets; ++sheet)
        if (SheetUsed(sheet))
            add(FieldSheetName(sheet), [sheet](Canvas& c, TextPainter&) {
                PaintFieldSheet(c, Drawn(2 * sheet), Drawn(2 * sheet + 1));
            });
    for (int b = 0; b < kBackdropFiles; ++b)
        add(Numbered("grp\\bg%02d.png", b), [b](Canvas& c, TextPainter&) { PaintBackdrop(c, b); });
    for (int p = 0; p < kMonsterPictures; ++p)
        add(Numbered("grp\\mon%d.png", p), [p](Canvas& c, TextPainter&) { PaintMonsterSheet(c, p); });
    return files;
}

}  // namespace media
