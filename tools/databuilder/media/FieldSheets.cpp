// Field character sheets: each half holds one graphic in 8 facings x 5 walk frames.
#include <cmath>

#include "tools/databuilder/GraphicsPlan.h"
#include "tools/databuilder/media/Figures.h"
#include "tools/databuilder/media/Pictures.h"

namespace media {

namespace {

// An object stands on two tiles, the whole width of its 32x80 cell: figures are drawn
// across both, feet near the bottom.
constexpr float kCentreX = 16.0f;
// Cells are 80 texels tall, so this leaves two rows under the feet for the ink outline and for
// objects that stand lower: chests are drawn at 79 and doors at 80.
constexpr float kFeetY = 78.0f;
// People stand about one and a half tiles tall: a chest, a fountain or a counter on the
// row above someone still shows above his head.
constexpr float kPeopleScale = 0.8f;

// The look comes in by value, so the scaling stays in this drawing. It multiplies the look's own
// size: the 0.78 figure of FieldLook(9) ends up at about 0.62.
void DrawPerson(Canvas& c, float cx, float fy, Facing facing, int step, Look look) {
    look.size *= kPeopleScale;
    DrawFieldFigure(c, cx, fy, facing, step, look);
}

// These are the last digits of a cell's code. StepOf turns them into -2, -1, 0, 1 and 2, so the
// middle cell is the one standing still.
constexpr int kWalkFrames[] = {0, 2, 4, 6, 8};

// Codes come in tens, 0 to 70, but there are only four drawings: 20, 30 and 40 share the left one,
// and 50, 60 and 70 fall to the right one.
Facing FacingOf(int code) {
    switch (code) {
        case 0: return Facing::Up;
        case 10: return Facing::Down;
        case 20: case 30: case 40: return Facing::Left;
        default: return Facing::Right;
    }
}

// Walk frame 4 is the rest; 0 and 2 step one way, 6 and 8 the other.
int StepOf(int walkFrame) { return (walkFrame - 4) / 2; }

// Cat and dog share one body and differ in fur colour and in how high the tail rises in the side
// view. Like the other field drawings it works upwards from the ground line fy, with step running
// from -2 to 2.
void DrawAnimal(Canvas& c, float cx, float fy, Facing facing, int step, bool dog) {
    Rgb fur = dog ? Rgb{170, 120, 70} : Rgb{230, 150, 60};
    Rgb dark = Shade(fur, 0.7f);
    bool side = facing == Facing::Left || facing == Facing::Right;
    float dir = facing == Facing::Left ? -1.0f : 1.0f;
    if (side) {
        c.Ellipse(cx, fy - 7, 7, 3.5f, fur);
        // Each end of the body has a dark leg and a fur-coloured one whose feet move opposite
        // ways. At step 2 the right-hand pair stands at cx + 6 and cx + 3; at rest the two feet
        // are one texel apart.
        for (int k = -1; k <= 1; k += 2) {
            c.Line(cx + k * 4, fy - 6, cx + k * 4 + step * k, fy - 1, 2.0f, dark);
            c.Line(cx + k * 5, fy - 6, cx + k * 5 - step * k, fy - 1, 2.0f, fur);
        }
        c.Disc(cx + dir * 7, fy - 11, 4, fur);
        c.Triangle(cx + dir * 5, fy - 14, cx + dir * 8, fy - 14, cx + dir * 6, fy - 18, dark);
        c.Line(cx - dir * 7, fy - 8, cx - dir * 10, fy - (dog ? 11 : 14), 1.6f, dark);
        c.Fill(static_cast<int>(cx + dir * 9), static_cast<int>(fy - 12), 1, 1, {20, 20, 20});
    } else {
        c.Ellipse(cx, fy - 6, 4.5f, 5, fur);
        // Seen from the front or back, only the sign of the step counts: a negative step raises
        // the left foot by one texel, a positive one the right.
        c.Fill(static_cast<int>(cx - 3), static_cast<int>(fy - 3 - (step < 0 ? 1 : 0)), 2, 3, dark);
        c.Fill(static_cast<int>(cx + 1), static_cast<int>(fy - 3 - (step > 0 ? 1 : 0)), 2, 3, dark);
        c.Disc(cx, fy - 12, 4.5f, fur);
        c.Triangle(cx - 4.5f, fy - 14, cx - 1.5f, fy - 15, cx - 4, fy - 19, dark);
        c.Triangle(cx + 4.5f, fy - 14, cx + 1.5f, fy - 15, cx + 4, fy - 19, dark);
        if (facing == Facing::Down) {
            c.Fill(static_cast<int>(cx - 2), static_cast<int>(fy - 13), 1, 2, {20, 20, 20});
            c.Fill(static_cast<int>(cx + 2), static_cast<int>(fy - 13), 1, 2, {20, 20, 20});
        } else {
            // Seen from behind, the tail lies over the body and head, so it has to be drawn after
            // both.
            c.Line(cx, fy - 8, cx + 3, fy - 14, 1.6f, dark);
        }
    }
}

// A chest across most of its two tiles, tall enough that its lid shows above the head of
// someone standing before it; open, its lid stands up behind a filled box.
void DrawChest(Canvas& c, float cx, float fy, bool open) {
    // The chest is 28 wide in a 32-wide cell, which leaves two free columns on each side for the
    // outline. Heights are counted up from bottom, the first row below the box.
    Rgb wood{150, 90, 40}, band{230, 190, 60};
    const int left = static_cast<int>(cx - 14), bottom = static_cast<int>(fy), w = 28;
    c.Fill(left, bottom - 14, w, 14, wood);
    c.Fill(left, bottom - 14, w, 1, Shade(wood, 0.7f));
    if (open) {
        c.Fill(left, bottom - 26, w, 10, Shade(wood, 1.15f));        // the raised lid
        c.Fill(left + 1, bottom - 25, w - 2, 1, Shade(wood, 0.8f));
        c.Fill(left + 1, bottom - 16, w - 2, 4, {40, 25, 15});          // the dark inside
        c.Fill(left + 8, bottom - 15, w - 16, 2, {250, 230, 100});       // what is left of the gleam
    } else {
        // The closed lid fills rows bottom - 23 to bottom - 14 and so hides the dark rim painted
        // along the top of the box. The lock comes after it because it straddles lid and box.
        c.Fill(left, bottom - 23, w, 10, Shade(wood, 1.15f));
        c.Fill(left, bottom - 23, w, 1, Shade(wood, 1.3f));
        c.Fill(static_cast<int>(cx - 1), bottom - 15, 3, 5, band);   // the lock
    }
    c.Fill(left, bottom - 7, w, 1, band);
    // Painted last, so the bands run over both the lid and the box in either state.
    c.Fill(left + 3, bottom - 23, 2, 23, Shade(band, 0.8f));  // iron bands at the ends
    c.Fill(left + w - 5, bottom - 23, 2, 23, Shade(band, 0.8f));
}

// A door filling a two-tile doorway.
void DrawDoor(Canvas& c, float cx, float fy, bool open) {
    // The frame is 30 wide and leaves one column free on each side of the cell. The opening is
    // inset by two texels at the sides and the top but reaches the ground, so there is no sill.
    Rgb frame{90, 60, 40}, wood{170, 110, 60};
    const int left = static_cast<int>(cx - 15), bottom = static_cast<int>(fy);
    c.Fill(left, bottom - 26, 30, 26, frame);
    if (open) {
        c.Fill(left + 2, bottom - 24, 26, 24, {25, 18, 15});
        // The open leaves are seen edge on, four texels at each side, which leaves 18 dark columns
        // to walk through.
        c.Fill(left + 2, bottom - 24, 4, 24, wood);
        c.Fill(left + 24, bottom - 24, 4, 24, wood);
    } else {
        c.Fill(left + 2, bottom - 24, 26, 24, wood);
        for (int k = 0; k < 6; ++k) c.Fill(left + 2 + 4 * k + 2, bottom - 24, 1, 24, {120, 75, 40});
        c.Fill(left + 14, bottom - 24, 2, 24, frame);  // where the two leaves meet
        c.Disc(cx - 4, bottom - 12, 1.3f, {240, 210, 80});
        c.Disc(cx + 3, bottom - 12, 1.3f, {240, 210, 80});
    }
}

// The board's lowest row overlaps the top of the post, so no gap can show between them. Facing and
// step play no part, and a sign looks the same in all 40 cells.
void DrawSign(Canvas& c, float cx, float fy) {
    c.Fill(static_cast<int>(cx - 1), static_cast<int>(fy - 12), 3, 12, {110, 70, 40});
    c.Fill(static_cast<int>(cx - 7), static_cast<int>(fy - 20), 15, 9, {190, 140, 80});
    for (int k = 0; k < 3; ++k)
        c.Fill(static_cast<int>(cx - 5), static_cast<int>(fy - 18 + 2 * k), 11, 1, {90, 60, 30});
}

// Body, wings and horns are centred on cx + 1. The wings come first so that the body covers their
// inner parts, and the head comes after the body it overlaps.
void DrawFieldBoss(Canvas& c, float cx, float fy, Facing facing, int step) {
    Rgb scale{110, 40, 140}, belly{200, 150, 90};
    float dir = facing == Facing::Left ? -1.0f : 1.0f;
    c.Triangle(cx - 13, fy - 26, cx - 2, fy - 22, cx - 12, fy - 12, Shade(scale, 0.7f));
    c.Triangle(cx + 15, fy - 26, cx + 4, fy - 22, cx + 14, fy - 12, Shade(scale, 0.7f));
    c.Ellipse(cx + 1, fy - 12, 9, 10, scale);
    c.Ellipse(cx + 1, fy - 10, 5, 7, belly);
    // The comparison counts as 0 or 1, so one foot rises by a single texel in each half of the
    // walk and both stay down at rest.
    c.Fill(static_cast<int>(cx - 6), static_cast<int>(fy - 4 - (step < 0)), 4, 4, Shade(scale, 0.8f));
    c.Fill(static_cast<int>(cx + 4), static_cast<int>(fy - 4 - (step > 0)), 4, 4, Shade(scale, 0.8f));
    // Facing sideways only pushes the head four texels that way; wings and body keep their front
    // view. Horns and eyes hang on hx and move along.
    float hx = facing == Facing::Left || facing == Facing::Right ? cx + dir * 4 : cx + 1;
    c.Ellipse(hx, fy - 25, 6, 5, scale);
    c.Triangle(hx - 5, fy - 28, hx - 3, fy - 29, hx - 6, fy - 34, {240, 230, 200});
    c.Triangle(hx + 5, fy - 28, hx + 3, fy - 29, hx + 6, fy - 34, {240, 230, 200});
    if (facing != Facing::Up) {
        c.Fill(static_cast<int>(hx - 3), static_cast<int>(fy - 26), 2, 2, {255, 220, 40});
        c.Fill(static_cast<int>(hx + 2), static_cast<int>(fy - 26), 2, 2, {255, 220, 40});
    }
}

// Draws one cell whose top-left corner is (ox, oy). Animals, the boss and people use facing and
// step, a closed chest looks at the walk frame alone, and the other objects ignore both.
void DrawGraphic(Canvas& c, int graphic, int ox, int oy, int facingCode, int walkFrame) {
    Facing facing = FacingOf(facingCode);
    int step = StepOf(walkFrame);
    float cx = ox + kCentreX, fy = oy + kFeetY;
    switch (graphic) {
        case graphics::kCat: DrawAnimal(c, cx, fy, facing, step, false); break;
        case graphics::kDog: DrawAnimal(c, cx, fy, facing, step, true); break;
        // An opened chest shows the pose of walk frame 0 (the events' open frame mode).
        case graphics::kChestClosed: DrawChest(c, cx, fy + 1, walkFrame == 0); break;
        case graphics::kChestOpen: DrawChest(c, cx, fy + 1, true); break;
        case graphics::kDoorClosed: DrawDoor(c, cx, fy + 2, false); break;
        case graphics::kDoorOpen: DrawDoor(c, cx, fy + 2, true); break;
        case graphics::kSign: DrawSign(c, cx, fy); break;
        case graphics::kBossMonster: DrawFieldBoss(c, cx, fy, facing, step); break;
        case graphics::kHero40: DrawPerson(c, cx, fy, facing, step, HeroLook(40)); break;
        case graphics::kHero41: DrawPerson(c, cx, fy, facing, step, HeroLook(41)); break;
        case graphics::kHero42: DrawPerson(c, cx, fy, facing, step, HeroLook(42)); break;
        case graphics::kHero43: DrawPerson(c, cx, fy, facing, step, HeroLook(43)); break;
        case graphics::kHero44: DrawPerson(c, cx, fy, facing, step, HeroLook(44)); break;
        // Any number without a case above is taken for a person, and FieldLook gives numbers it
        // does not know the look of hero 40.
        default: DrawPerson(c, cx, fy, facing, step, FieldLook(graphic)); break;
    }
}

// Covers both a missing graphic (any negative number) and the two graphics that exist but have no
// picture. PaintHalf leaves such a half untouched.
bool IsBlank(int graphic) {
    return graphic < 0 || graphic == graphics::kInvisible || graphic == graphics::kExitMarker;
}

// Fills the 40 cells of one half, halfX being its left edge on the sheet.
void PaintHalf(Canvas& c, int graphic, int halfX) {
    if (IsBlank(graphic)) return;
    for (int facing = 0; facing < 8; ++facing)
        for (int walkFrame : kWalkFrames) {
            // The cell code joins both parts: facing 3 with walk frame 4 gives 34. FieldCellX and
            // FieldCellY turn the code into the cell's place within the half.
            int m = facing * 10 + walkFrame;
            int x = halfX + FieldCellX(m), y = FieldCellY(m);
            // The clip has to be set before drawing, or wide shapes would spill into the
            // neighbouring cells. The outline comes last because it needs the finished silhouette.
            c.SetClip(x, y, 32, 80);
            DrawGraphic(c, graphic, x, y, facing * 10, walkFrame);
            c.Outline(x, y, 32, 80, kInk);
        }
    c.ClearClip();
}

}  // namespace

// The halves start at 0 and 256, so the sheet needs the canvas's default width of 512.
void PaintFieldSheet(Canvas& c, int leftGraphic, int rightGraphic) {
    PaintHalf(c, leftGraphic, 0);
    PaintHalf(c, rightGraphic, 256);
}

}  // namespace media
