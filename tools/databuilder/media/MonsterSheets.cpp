// Monster sheets. Pictures 0..4 hold their group's four monsters in the top-left quadrant
// as Small (64x80) cells 0..3, each with its second (acting) frame 64 texels to the right;
// the other quadrants repeat them recoloured. Picture 5 is the foe fighters' sheet (the
// member layout), picture 6 the boss as one Large (128x160) cell and its second frame.
#include <cmath>

#include "tools/databuilder/media/Figures.h"
#include "tools/databuilder/media/Pictures.h"

namespace media {

namespace {

// The top-left corners of Small cells 0..3 within a quadrant.
constexpr int kSmallCell[4][2] = {{0, 0}, {128, 0}, {0, 80}, {128, 160}};

constexpr Rgb kEyeWhite{255, 255, 230};

// x and y are the centre of the left eye, and gap is the distance to the right one. Both pupils
// sit one texel right of centre, so the monster looks right, the way the heads in this file point.
void Eyes(Canvas& c, float x, float y, float gap, Rgb pupil = {20, 10, 20}) {
    c.Disc(x, y, 2.5f, kEyeWhite);
    c.Disc(x + gap, y, 2.5f, kEyeWhite);
    c.Disc(x + 1, y, 1.2f, pupil);
    c.Disc(x + gap + 1, y, 1.2f, pupil);
}

// The acting frame widens the body by 1.15 and divides its height and centre height by the same
// factor. The half-height goes from 13 to about 11.3 and the centre from 12 to about 10.4 above
// fy, so the lower edge stays within a texel of the ground while the slime flattens.
void Blob(Canvas& c, float cx, float fy, Rgb body, bool alt) {
    float squash = alt ? 1.15f : 1.0f;
    c.Ellipse(cx, fy - 12 / squash, 18 * squash, 13 / squash, body);
    c.Triangle(cx - 6, fy - 22, cx + 6, fy - 22, cx + 2, fy - 34 / squash, body);
    c.Ellipse(cx - 6, fy - 18, 5, 3, Shade(body, 1.4f));
    Eyes(c, cx + 2, fy - 14, 8);
}

// The body hangs 40 texels above the feet line. Picture y grows downwards, so y - 18 is a raised
// wing tip and y + 14 a lowered one; the two frames make one flap. Both wings are drawn before the
// body, which covers their roots.
void Flyer(Canvas& c, float cx, float fy, Rgb body, bool alt, bool bat) {
    float y = fy - 40;
    float wingTip = alt ? y + 14 : y - 18;
    c.Triangle(cx - 2, y, cx - 26, wingTip, cx - 8, y + 8, Shade(body, 0.8f));
    c.Triangle(cx + 2, y, cx + 26, wingTip, cx + 8, y + 8, Shade(body, 0.8f));
    c.Ellipse(cx, y + 2, bat ? 7 : 10, bat ? 8 : 7, body);
    if (bat) {
        c.Triangle(cx - 5, y - 5, cx - 1, y - 5, cx - 4, y - 12, body);
        c.Triangle(cx + 5, y - 5, cx + 1, y - 5, cx + 4, y - 12, body);
        Eyes(c, cx - 2, y, 5, {200, 30, 30});
    } else {
        c.Disc(cx + 9, y - 4, 5, body);
        c.Triangle(cx + 13, y - 5, cx + 13, y - 2, cx + 19, y - 3, {250, 190, 40});
        c.Disc(cx + 10, y - 5, 1.3f, {20, 20, 20});
        c.Line(cx - 3, y + 8, cx - 4, fy - 14, 1.5f, {250, 190, 40});
        c.Line(cx + 3, y + 8, cx + 4, fy - 14, 1.5f, {250, 190, 40});
    }
}

// The acting frame lifts the stem, cap, face and left foot by 4 texels while the right foot keeps
// its place, which reads as a step. Any part added to the body needs the same hop, or it separates
// from the rest in that frame.
void Mushroom(Canvas& c, float cx, float fy, Rgb cap, bool alt) {
    float hop = alt ? 4 : 0;
    c.Fill(static_cast<int>(cx - 7), static_cast<int>(fy - 20 - hop), 14, 18, {240, 225, 200});
    c.Fill(static_cast<int>(cx - 9), static_cast<int>(fy - 4 - hop), 6, 4, {200, 180, 150});
    c.Fill(static_cast<int>(cx + 3), static_cast<int>(fy - 4), 6, 4, {200, 180, 150});
    c.Ellipse(cx, fy - 24 - hop, 20, 11, cap);
    // k % 2 is 1 for the middle spot alone, so it sits 3 texels lower than the two outer ones.
    for (int k = 0; k < 3; ++k) c.Disc(cx - 10 + 10 * k, fy - 27 - hop + (k % 2) * 3, 2.5f, {255, 255, 240});
    Eyes(c, cx - 2, fy - 13 - hop, 6);
}

// The head is on the right and the tail on the left. From tail tip to snout the figure spans cx -
// 28 to cx + 29, which is 4 to 61 in a 64-texel cell centred at 32, so there is little room to
// widen it.
void Beast(Canvas& c, float cx, float fy, Rgb fur, bool alt, bool tail, bool horns) {
    float legSwing = alt ? 4 : 0;
    c.Ellipse(cx - 2, fy - 20, 17, 9, fur);
    for (int k = 0; k < 4; ++k) {
        float x = cx - 14 + k * 8;
        // Neighbouring legs swing in opposite directions in the acting frame and hang straight in
        // the other. The odd legs also get the darker shade, which sets them apart as the far
        // pair.
        float swing = (k % 2 ? legSwing : -legSwing);
        c.Line(x, fy - 16, x + swing, fy - 2, 3.5f, Shade(fur, k % 2 ? 0.75f : 0.9f));
    }
    c.Ellipse(cx + 16, fy - 28, 8, 7, fur);
    c.Triangle(cx + 20, fy - 28, cx + 20, fy - 22, cx + 29, fy - 24, fur);
    c.Triangle(cx + 11, fy - 33, cx + 16, fy - 34, cx + 12, fy - 42, Shade(fur, 0.7f));
    c.Disc(cx + 19, fy - 30, 1.5f, {250, 230, 60});
    if (tail) c.Line(cx - 18, fy - 22, cx - 28, fy - 34 + legSwing, 3.0f, fur);
    if (horns) {
        c.Triangle(cx + 14, fy - 34, cx + 18, fy - 34, cx + 20, fy - 46, {240, 230, 200});
        c.Triangle(cx - 8, fy - 28, cx + 4, fy - 28, cx - 2, fy - 44 + legSwing, Shade(fur, 0.6f));  // a wing
    }
}

// A giant rat: a long low body, a pointed snout with whiskers, round ears and a bare tail.
void Rat(Canvas& c, float cx, float fy, Rgb fur, bool alt) {
    const Rgb skin{230, 160, 170};
    const float run = alt ? 4 : 0, k = 1.2f;  // k: a rat the size of a dog, inside its cell
    // Turns an offset from the feet point, in unscaled rat units, into picture coordinates through
    // the two output references. The helper scales positions only: ellipse and ear radii are
    // multiplied by k by hand, while line widths and the eye and nose radii are plain texels. The
    // point variables are reused, so each shape must be drawn before its points are set again.
    auto at = [&](float dx, float dy, float& x, float& y) { x = cx + k * dx, y = fy + k * dy; };
    float x0, y0, x1, y1, x2, y2;
    at(-16, -8, x0, y0), at(-22, -3, x1, y1), at(-23, -12 - run, x2, y2);  // the tail, curling up
    c.Line(x0, y0, x1, y1, 2.0f, skin);
    c.Line(x1, y1, x2, y2, 1.7f, skin);
    for (int leg = 0; leg < 2; ++leg) {
        // Leg 0 is the hind leg and leg 1 the front one, 16 units apart. When running, the hind
        // foot goes 4 units back and the front foot 4 forward, stretching the stride.
        at(-9 + 16 * leg, -6, x0, y0), at(-11 + 16 * leg + (leg ? run : -run), -0.8f, x1, y1);
        c.Line(x0, y0, x1, y1, 3.2f, Shade(fur, 0.75f));
    }
    at(-2, -9, x0, y0);
    c.Ellipse(x0, y0, 16 * k, 7 * k, fur);
    at(-4, -6, x0, y0);
    c.Ellipse(x0, y0, 11 * k, 3 * k, Shade(fur, 1.2f));  // the pale belly
    // The third point is the snout tip, raised by 2 units in the acting frame. The nose two lines
    // down reuses x2 and y2, so it follows the tip.
    at(10, -14, x0, y0), at(10, -4, x1, y1), at(22, -7 - run / 2, x2, y2);
    c.Triangle(x0, y0, x1, y1, x2, y2, fur);  // the snout
    c.Disc(x2, y2, 2.0f, skin);
    at(9, -16, x0, y0);
    c.Disc(x0, y0, 4 * k, Shade(fur, 0.85f));  // round ears
    c.Disc(x0, y0, 2 * k, skin);
    at(15, -11, x0, y0);
    c.Disc(x0, y0, 1.6f, {20, 10, 20});
    // The two passes end the whiskers 3 units above and 3 below their common root. The ends lie at
    // 24 * 1.2 = 28.8 texels from the centre, still inside the 32 that half a cell allows.
    for (int side = -1; side <= 1; side += 2) {
        at(19, -7, x0, y0), at(24, -7 + 3 * side, x1, y1);
        c.Line(x0, y0, x1, y1, 0.8f, {230, 230, 230});
    }
}

void Snake(Canvas& c, float cx, float fy, Rgb body, bool alt) {
    c.Ellipse(cx - 6, fy - 6, 16, 6, body);
    c.Ellipse(cx - 2, fy - 14, 12, 5, Shade(body, 0.85f));
    // The acting frame rears the head up by 6 texels. The neck, head, eye and tongue all hang on
    // headY, while the coils stay still.
    float headY = alt ? fy - 34 : fy - 28;
    c.Line(cx + 6, fy - 14, cx + 10, headY, 6, body);
    c.Ellipse(cx + 13, headY - 2, 7, 5, body);
    c.Disc(cx + 15, headY - 4, 1.3f, {250, 60, 40});
    c.Line(cx + 19, headY, cx + 25, headY + (alt ? -2 : 2), 1.0f, {230, 40, 60});
}

void Spider(Canvas& c, float cx, float fy, Rgb body, bool alt) {
    for (int k = 0; k < 4; ++k) {
        // The widest case is k = 3 in the acting frame: 6 + 12 + 2 = 20, which puts the foot at 20
        // + 8 = 28 texels from the centre of a cell with a half-width of 32. Only the odd legs
        // move between frames.
        float spread = 6 + k * 4 + (alt && k % 2 ? 2 : 0);  // the legs keep inside the cell
        // Each leg is two lines meeting at a knee, so the knee coordinates are repeated in both
        // calls and must change together.
        c.Line(cx - 2, fy - 16, cx - spread - 6, fy - 24 + k, 2.0f, Shade(body, 0.7f));
        c.Line(cx - spread - 6, fy - 24 + k, cx - spread - 8, fy - 1, 2.0f, Shade(body, 0.7f));
        c.Line(cx + 2, fy - 16, cx + spread + 6, fy - 24 + k, 2.0f, Shade(body, 0.7f));
        c.Line(cx + spread + 6, fy - 24 + k, cx + spread + 8, fy - 1, 2.0f, Shade(body, 0.7f));
    }
    c.Ellipse(cx - 6, fy - 18, 11, 9, body);
    c.Ellipse(cx + 8, fy - 15, 7, 6, Shade(body, 1.2f));
    for (int k = 0; k < 3; ++k) c.Disc(cx + 9 + k * 2.5f, fy - 17, 1.2f, {250, 40, 40});
}

// The whole figure floats 4 texels higher in the acting frame, and its mouth opens wider.
void Ghost(Canvas& c, float cx, float fy, Rgb body, bool alt) {
    float y = fy - (alt ? 30 : 26);
    c.Ellipse(cx, y - 10, 15, 16, body);
    c.Fill(static_cast<int>(cx - 15), static_cast<int>(y - 10), 30, 18, body);
    // Four points, each 7.5 texels wide, cover the 30-texel robe exactly. Their bases lie at y +
    // 8, where the filled rectangle ends, so the hem has no gap.
    for (int k = 0; k < 4; ++k) c.Triangle(cx - 15 + 7.5f * k, y + 8, cx - 7.5f + 7.5f * k, y + 8, cx - 11 + 7.5f * k, y + 15, body);
    c.Ellipse(cx + 3, y - 12, 2.5f, 4, {30, 20, 60});
    c.Ellipse(cx + 10, y - 12, 2.5f, 4, {30, 20, 60});
    c.Ellipse(cx + 6, y - 2, 3, alt ? 4 : 2, {30, 20, 60});
}

void Eye(Canvas& c, float cx, float fy, Rgb body, bool alt) {
    float y = fy - 38;
    // The tendrils are drawn first, so the eyeball hides their upper ends; their lower ends sway 3
    // texels to either side between frames.
    for (int k = 0; k < 4; ++k)
        c.Line(cx - 8 + k * 5, y + 10, cx - 12 + k * 7 + (alt ? 3 : -3), fy - 4, 2.5f, Shade(body, 0.7f));
    c.Disc(cx, y, 16, body);
    c.Disc(cx + 3, y, 10, kEyeWhite);
    c.Disc(cx + (alt ? 7 : 5), y, 5, {200, 40, 40});
    c.Disc(cx + (alt ? 7 : 5), y, 2.5f, {10, 10, 10});
}

// The outer and inner flame tips lean in opposite directions and swap sides between frames, which
// gives the flicker. There is no colour parameter, so the hue change in DrawMonster does not reach
// this monster.
void Wisp(Canvas& c, float cx, float fy, bool alt) {
    float y = fy - 30;
    c.Triangle(cx - 14, y, cx + 14, y, cx + (alt ? 4 : -4), y - 34, {250, 120, 30});
    c.Disc(cx, y + 2, 14, {250, 120, 30});
    c.Triangle(cx - 8, y + 2, cx + 8, y + 2, cx + (alt ? -2 : 2), y - 20, {255, 210, 60});
    c.Disc(cx, y + 4, 8, {255, 210, 60});
    Eyes(c, cx - 3, y + 2, 7);
}

// In the acting frame the feet shift 3 texels to the right and the horn tip rises by 4.
void Beetle(Canvas& c, float cx, float fy, Rgb shell, bool alt) {
    for (int k = 0; k < 3; ++k) c.Line(cx - 10 + k * 9, fy - 10, cx - 12 + k * 9 + (alt ? 3 : 0), fy - 1, 2.0f, {40, 30, 30});
    c.Ellipse(cx - 2, fy - 16, 18, 11, shell);
    c.Line(cx - 2, fy - 27, cx - 2, fy - 6, 1.0f, Shade(shell, 0.6f));
    c.Ellipse(cx + 16, fy - 14, 6, 6, Shade(shell, 0.7f));
    c.Triangle(cx + 18, fy - 18, cx + 22, fy - 16, cx + 28, fy - (alt ? 34 : 30), {230, 220, 190});
    c.Ellipse(cx - 8, fy - 21, 5, 3, Shade(shell, 1.4f));
}

// Humanoid monsters are drawn with the people figure, mirrored to face the party.
void Humanoid(Canvas& c, int x, int y, Look look, bool alt, bool wings) {
    // DrawBattleFigure draws a figure facing left, so it goes onto a cell-sized scratch canvas
    // first and is mirrored while being copied. Feet at 76 match the ground line that DrawMonster
    // uses for the other shapes.
    Canvas scratch(64, 80);
    Pose pose;
    // With 0 up and 90 forward, 150 is a lowered arm and 60 one raised above the horizontal, so
    // the acting frame strikes while leaning forward.
    pose.frontArm = alt ? 60 : 150;
    pose.backArm = 200;
    pose.stride = 4;
    pose.lean = alt ? 10 : 0;
    // The wings go on before the figure so that the body overlaps them. They lie to the right on
    // the scratch canvas, behind the back of a figure facing left, and end up on the left after
    // mirroring.
    if (wings) {
        scratch.Triangle(36, 30, 60, 14, 50, 44, {120, 30, 60});
        scratch.Triangle(36, 30, 58, 34, 46, 50, {100, 20, 50});
    }
    DrawBattleFigure(scratch, 30, 76, pose, look);
    c.Blit(scratch, 0, 0, 64, 80, x, y, true);
}

// Monster n of the sheets (group * 4 + place, so n = 0 is kind 1, n = 4 kind 17): the
// picture each kind's name in content/text/monsters.tsv describes.
void DrawMonster(Canvas& c, int x, int y, int index, bool alt, float hueShift) {
    float cx = x + 32, fy = y + 76;
    // hueShift works as a switch: zero keeps the colour, anything else rotates the channels. The
    // slime's {80, 200, 90} becomes {90, 80, 200}, so green turns blue. The Look tables below are
    // passed on without it.
    auto tone = [&](Rgb base) { return hueShift == 0 ? base : Rgb{base.b, base.r, base.g}; };
    Look goblin{{110, 170, 70}, {60, 90, 40}, {130, 90, 50}, {90, 70, 40}, {60, 40, 30}, {200, 200, 200}, Hair::Bald, false, false, 0.85f};
    Look orc{{150, 120, 90}, {70, 50, 30}, {120, 70, 40}, {90, 60, 40}, {60, 40, 30}, {190, 190, 200}, Hair::Helmet, false, false, 1.1f};
    Look zombie{{140, 170, 130}, {70, 80, 60}, {110, 100, 120}, {80, 70, 70}, {60, 50, 50}, {150, 60, 60}, Hair::Short, false, false, 1.0f};
    Look gargoyle{{130, 130, 140}, {90, 90, 100}, {120, 120, 130}, {100, 100, 110}, {80, 80, 90}, {230, 60, 60}, Hair::Spiky, false, false, 0.95f};
    Look lizard{{90, 160, 110}, {60, 120, 80}, {150, 110, 60}, {70, 130, 90}, {60, 90, 60}, {220, 200, 90}, Hair::Spiky, false, false, 1.0f};
    Look skeleton{{235, 235, 220}, {235, 235, 220}, {210, 210, 200}, {200, 200, 190}, {180, 180, 170}, {120, 120, 110}, Hair::Bald, false, false, 1.0f};
    Look golem{{140, 130, 120}, {110, 100, 90}, {130, 120, 110}, {110, 100, 90}, {90, 80, 70}, {170, 160, 150}, Hair::Helmet, false, false, 1.15f};
    Look darkKnight{{120, 90, 140}, {50, 30, 60}, {70, 50, 90}, {60, 40, 80}, {40, 30, 50}, {200, 50, 60}, Hair::Helmet, false, false, 1.05f};
    Look ironMan{{170, 175, 190}, {120, 125, 140}, {170, 175, 190}, {130, 135, 150}, {100, 105, 120}, {90, 160, 220}, Hair::Helmet, false, false, 1.1f};
    // Pictures 0..4 give indices 0..19, so the default case serves index 19. For example, picture
    // 2 holds indices 8..11: zombie, gargoyle, lizardman and evil eye.
    switch (index) {
        case 0: Blob(c, cx, fy, tone({80, 200, 90}), alt); break;                      // slime
        case 1: Flyer(c, cx, fy, tone({90, 60, 110}), alt, true); break;               // giant bat
        case 2: Humanoid(c, x, y, goblin, alt, false); break;                          // goblin
        case 3: Rat(c, cx, fy, tone({140, 135, 145}), alt); break;                      // giant rat
        case 4: Spider(c, cx, fy, tone({70, 60, 80}), alt); break;                     // giant spider
        case 5: Beetle(c, cx, fy, tone({120, 110, 100}), alt); break;                  // rock beetle
        case 6: Humanoid(c, x, y, orc, alt, false); break;                             // orc soldier
        case 7: Mushroom(c, cx, fy, tone({150, 60, 170}), alt); break;                 // ghost mushroom
        case 8: Humanoid(c, x, y, zombie, alt, false); break;                          // zombie
        case 9: Humanoid(c, x, y, gargoyle, alt, true); break;                         // gargoyle
        case 10: Humanoid(c, x, y, lizard, alt, false); break;                         // lizardman
        case 11: Eye(c, cx, fy, tone({190, 100, 160}), alt); break;                    // evil eye
        case 12: Humanoid(c, x, y, skeleton, alt, false); break;                       // skeleton soldier
        case 13: Humanoid(c, x, y, golem, alt, false); break;                          // stone man
        case 14: Beast(c, cx, fy, tone({90, 50, 120}), alt, true, true); break;        // dark dragon
        case 15: Humanoid(c, x, y, darkKnight, alt, false); break;                     // demon knight
        case 16: Snake(c, cx, fy, tone({60, 150, 90}), alt); break;                    // hydra
        case 17: Humanoid(c, x, y, ironMan, alt, false); break;                        // iron man
        case 18: Wisp(c, cx, fy, alt); break;                                          // fire spirit
        default: Ghost(c, cx, fy, tone({110, 80, 150}), alt); break;                   // the dark lord's shadow
    }
}

// Draws the boss from back to front: wings, tail, body, legs, neck and head, so later shapes cover
// the joints of earlier ones. The ground line is 154 texels down a 160-texel cell, and the higher
// horn tip, at fy - 148, is 6 texels below its top.
void DrawBoss(Canvas& c, int x, int y, bool alt) {
    Rgb scale{100, 40, 130}, belly{210, 160, 100};
    float cx = x + 64, fy = y + 154;
    float wing = alt ? 10 : 0;
    // The wing's tips stay a few texels below the top of the cell, which is the top of the screen.
    c.Triangle(cx - 10, fy - 100, cx - 60, fy - 138 + wing, cx - 50, fy - 70, Shade(scale, 0.7f));
    // Shares the corner at cx - 60 with the triangle above, so both must move by the same wing
    // offset or the wing splits.
    c.Triangle(cx - 10, fy - 100, cx - 30, fy - 146 + wing, cx - 60, fy - 138 + wing, Shade(scale, 0.6f));
    c.Line(cx - 30, fy - 40, cx - 54, fy - 20 + wing / 2, 10, scale);  // tail
    c.Ellipse(cx - 6, fy - 52, 34, 40, scale);
    c.Ellipse(cx + 2, fy - 46, 18, 30, belly);
    c.Line(cx - 24, fy - 20, cx - 28, fy - 2, 10, Shade(scale, 0.8f));
    c.Line(cx + 14, fy - 20, cx + 18, fy - 2, 10, Shade(scale, 0.8f));
    c.Line(cx + 10, fy - 84, cx + 22, fy - 110, 14, scale);  // neck
    c.Ellipse(cx + 32, fy - 116, 18, 13, scale);
    c.Triangle(cx + 42, fy - 118, cx + 42, fy - 104, cx + 58, fy - 110 + (alt ? 4 : 0), scale);
    c.Triangle(cx + 22, fy - 124, cx + 28, fy - 126, cx + 18, fy - 146, {240, 230, 200});
    c.Triangle(cx + 32, fy - 126, cx + 38, fy - 126, cx + 34, fy - 148, {240, 230, 200});
    c.Disc(cx + 38, fy - 120, 3, {255, 220, 40});
    c.Line(cx + 24, fy - 60, cx + 44, fy - 66 + (alt ? -8 : 0), 6, Shade(scale, 0.9f));  // arm
    if (alt) c.Ellipse(cx + 52, fy - 104, 5, 4, {255, 140, 30});  // a puff of fire
}

void PaintGroup(Canvas& c, int group) {
    for (int quadrant = 0; quadrant < 4; ++quadrant) {
        // Quadrants are 256 texels square: bit 0 of the number picks the right half and 2 or more
        // the lower half.
        int qx = quadrant % 2 ? 256 : 0, qy = quadrant >= 2 ? 256 : 0;
        for (int n = 0; n < 4; ++n)
            for (int frame = 0; frame < 2; ++frame) {
                // Quadrant 3, monster 1, frame 1 gives x = 256 + 128 + 64 = 448 and y = 256 + 0 =
                // 256.
                int x = qx + kSmallCell[n][0] + 64 * frame, y = qy + kSmallCell[n][1];
                // The clip keeps a shape that reaches past its cell from marking the neighbouring
                // frame or monster.
                c.SetClip(x, y, 64, 80);
                DrawMonster(c, x, y, group * 4 + n, frame == 1, quadrant == 0 ? 0.0f : 1.0f);
                // The tint comes before the outline, so the outline keeps the plain ink colour in
                // this quadrant too.
                if (quadrant == 3) c.Tint(x, y, 64, 80, {200, 120, 255});
                c.Outline(x, y, 64, 80, kInk);
            }
    }
    // The canvas belongs to the caller, and a clip left set would confine later drawing to the
    // last cell.
    c.ClearClip();
}

}  // namespace

// Values below 5 are monster groups, 5 is the fighters' sheet, and anything higher draws the boss.
// A new picture number therefore needs its own branch before the last one.
void PaintMonsterSheet(Canvas& c, int picture) {
    if (picture < 5) {
        PaintGroup(c, picture);
    } else if (picture == 5) {
        PaintMemberSheet(c, 0);  // the foe fighters: the member layout
    } else {
        for (int frame = 0; frame < 2; ++frame) {
            // The boss cell is 128 texels wide, so the acting frame starts at x = 128, directly
            // right of the first.
            int x = 128 * frame;
            c.SetClip(x, 0, 128, 160);
            DrawBoss(c, x, 0, frame == 1);
            c.Outline(x, 0, 128, 160, kInk);
        }
        c.ClearClip();
    }
}

}  // namespace media
