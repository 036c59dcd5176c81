/*
 * Turns a Look (colours, hair, robe, beard and size) into three kinds of drawing: a small walking
 * figure, a larger battle figture in a given pose, and a portrait. HeroLook and FieldLook supply
 * the looks by number, and the drawing functions build the picture from back to front, since later
 * shapes cover earlier ones. All three put hair on through DrawHairTop, after the skin of the
 * head. The battle figure and the two shoulder functions get their joints from BodyFrame, so a
 * caller can find a shoulder first, adjust the pose and then draw it with the same geometry.
 */
#include "tools/databuilder/media/Figures.h"

#include <cmath>

namespace media {

namespace {

constexpr Rgb kSkin{240, 196, 160};
constexpr Rgb kEye{40, 30, 60};

constexpr float kPi = 3.14159265f;

// A point at `length` from (x, y) in direction `degrees` (0 up, 90 left, 180 down).
void Toward(float x, float y, float degrees, float length, float& ox, float& oy) {
    // Both parts are subtracted because y grows downwards and angles turn towards the left. With
    // length 15, 90 degrees gives (x - 15, y), and 200 degrees points down and about 5 to the
    // right.
    float a = degrees * kPi / 180.0f;
    ox = x - std::sin(a) * length;
    oy = y - std::cos(a) * length;
}

// Expects the skin of the head to be there already, with its centre at (cx, cy) and radii rx and
// ry. All shapes are multiples of the radii, so the same code serves the small field heads and the
// large portrait.
void DrawHairTop(Canvas& c, float cx, float cy, float rx, float ry, const Look& look,
                 Facing facing) {
    switch (look.hair_style) {
        case Hair::Bald:
            c.Ellipse(cx, cy + ry * 0.1f, rx * 1.02f, ry * 0.45f, look.hair);  // a fringe ring
            // This skin patch ends at the same height as the hair below it, 0.55 ry under the
            // centre, but is narrower. What remains of the hair is a strip at each side.
            c.Ellipse(cx, cy - ry * 0.2f, rx * 0.9f, ry * 0.75f, kSkin);
            break;
        case Hair::Hood:
            // The hood covers the whole head, face included, so the face must be painted again on
            // top. Seen from behind that step is left out and the hood stays closed.
            c.Ellipse(cx, cy - ry * 0.1f, rx * 1.2f, ry * 1.15f, look.hair);
            if (facing != Facing::Up) {
                // The face shows through the hood's opening.
                float shift = facing == Facing::Left ? -0.3f : facing == Facing::Right ? 0.3f : 0.0f;
                c.Ellipse(cx + shift * rx, cy + ry * 0.15f, rx * 0.72f, ry * 0.7f, look.skin);
            }
            break;
        case Hair::Helmet:
            c.Ellipse(cx, cy - ry * 0.25f, rx * 1.1f, ry * 0.85f, look.hair);
            // The rim is a fixed two texels high at any size and spans the full width of the
            // helmet, 1.1 rx to each side.
            c.Fill(static_cast<int>(cx - rx * 1.1f), static_cast<int>(cy - 1),
                   static_cast<int>(rx * 2.2f), 2, Shade(look.hair, 0.7f));
            break;
        case Hair::Hat:
            c.Ellipse(cx, cy - ry * 0.3f, rx * 1.5f, ry * 0.35f, look.hair);
            c.Ellipse(cx, cy - ry * 0.7f, rx * 0.8f, ry * 0.6f, look.hair);
            break;
        case Hair::Spiky:
            // Five spikes rise from the cap. Their bases are 0.4 rx apart and 0.6 rx wide, so they
            // overlap without gaps, while the tips are 0.5 rx apart and so fan outwards: the
            // outermost tip stands at 1.0 rx over a base centred on 0.8 rx.
            c.Ellipse(cx, cy - ry * 0.3f, rx * 1.05f, ry * 0.8f, look.hair);
            for (int k = -2; k <= 2; ++k)
                c.Triangle(cx + k * rx * 0.4f - rx * 0.3f, cy - ry * 0.6f, cx + k * rx * 0.4f + rx * 0.3f,
                           cy - ry * 0.6f, cx + k * rx * 0.5f, cy - ry * 1.45f, look.hair);
            break;
        case Hair::Long:
            c.Ellipse(cx, cy - ry * 0.25f, rx * 1.08f, ry * 0.85f, look.hair);
            if (facing == Facing::Up)
                c.Fill(static_cast<int>(cx - rx), static_cast<int>(cy - ry * 0.2f),
                       static_cast<int>(rx * 2), static_cast<int>(ry * 1.6f), look.hair);
            else if (facing != Facing::Down) {
                // Seen from the side the hair hangs behind the head.
                float back = facing == Facing::Left ? cx : cx - rx;
                // A head facing left gets the hair from its centre to the right edge, one facing
                // right the mirror of that, so the front half of the face stays free.
                c.Fill(static_cast<int>(back), static_cast<int>(cy - ry * 0.2f),
                       static_cast<int>(rx), static_cast<int>(ry * 1.6f), look.hair);
            }
            else {
                // From the front a strip hangs at each side, from 0.63 to 1.08 rx off the centre,
                // and the face shows between them.
                c.Fill(static_cast<int>(cx - rx * 1.08f), static_cast<int>(cy - ry * 0.3f),
                       static_cast<int>(rx * 0.45f), static_cast<int>(ry * 1.6f), look.hair);
                c.Fill(static_cast<int>(cx + rx * 0.63f), static_cast<int>(cy - ry * 0.3f),
                       static_cast<int>(rx * 0.45f), static_cast<int>(ry * 1.6f), look.hair);
            }
            break;
        case Hair::Short:
            c.Ellipse(cx, cy - ry * 0.3f, rx * 1.05f, ry * 0.78f, look.hair);
            break;
    }
}

}  // namespace

// The braces are filled by position: skin, hair, top, bottom, shoes, trim, hair style, two flags
// and size. The six colours share one type, so swapping two of them, or reordering the fields of
// Look, still compiles and only shows in the picture.
Look HeroLook(int id) {
    switch (id) {
        case 40:  // swordsman
            return {kSkin, {150, 80, 40}, {50, 90, 200}, {70, 60, 60}, {90, 50, 30}, {230, 200, 60},
                    Hair::Spiky, false, false, 1.0f};
        case 41:  // mage
            return {kSkin, {120, 60, 160}, {140, 60, 190}, {90, 40, 130}, {60, 40, 80}, {250, 220, 90},
                    Hair::Long, true, false, 1.0f};
        case 42:  // fighter
            return {{220, 170, 130}, {60, 50, 40}, {60, 140, 70}, {110, 90, 60}, {70, 50, 30},
                    {200, 200, 210}, Hair::Short, false, true, 1.05f};
        case 43:  // priestess
            return {kSkin, {240, 220, 120}, {245, 245, 250}, {210, 210, 230}, {160, 140, 100},
                    {220, 60, 70}, Hair::Long, true, false, 1.0f};
        case 44:  // scout
            return {kSkin, {60, 100, 120}, {50, 90, 110}, {60, 60, 80}, {40, 35, 35}, {220, 70, 60},
                    Hair::Hood, false, false, 0.95f};
        // Every number outside 40 to 44 ends here, so the caller always gets a look that can be
        // drawn.
        default:  // a foe soldier
            return {{210, 170, 140}, {120, 30, 30}, {150, 40, 40}, {70, 60, 60}, {50, 40, 40},
                    {200, 200, 210}, Hair::Helmet, false, false, 1.0f};
    }
}

// Townspeople by graphic number; some numbers share a look. PaintFaces asks for 6 to 17 in turn,
// so each of those needs a case of its own here or its portrait turns into hero 40.
Look FieldLook(int graphic) {
    switch (graphic) {
        case 6: case 74: return {kSkin, {110, 70, 40}, {90, 140, 90}, {90, 80, 70}, {60, 40, 30}, {200, 180, 120}, Hair::Short, false, false, 1.0f};
        case 7: return {kSkin, {180, 100, 50}, {220, 120, 140}, {160, 70, 90}, {90, 50, 40}, {250, 250, 250}, Hair::Long, true, false, 1.0f};
        case 8:  return {kSkin, {200, 170, 90}, {150, 120, 70}, {80, 100, 140}, {80, 60, 30}, {230, 210, 120}, Hair::Hat, false, false, 1.0f};  // the farmer
        // The small size shrinks the whole figure, since DrawFieldFigure multiplies its body
        // measures by it.
        case 9: return {kSkin, {200, 140, 60}, {240, 200, 70}, {70, 90, 160}, {120, 60, 30}, {250, 250, 250}, Hair::Short, false, false, 0.78f};
        case 10: case 128: return {kSkin, {90, 60, 30}, {230, 230, 220}, {110, 80, 50}, {70, 50, 30}, {200, 120, 40}, Hair::Short, true, false, 1.0f};
        case 11: return {kSkin, {160, 60, 40}, {200, 160, 90}, {150, 100, 60}, {70, 50, 30}, {255, 255, 255}, Hair::Long, true, false, 1.0f};
        case 12: case 86: return {kSkin, {170, 170, 190}, {70, 90, 160}, {60, 60, 80}, {50, 50, 60}, {220, 220, 230}, Hair::Helmet, false, false, 1.05f};
        case 13: return {kSkin, {240, 240, 240}, {250, 250, 250}, {220, 220, 235}, {150, 130, 90}, {230, 190, 60}, Hair::Hood, true, false, 1.0f};
        case 14: return {kSkin, {60, 40, 30}, {200, 120, 40}, {120, 70, 40}, {70, 40, 20}, {250, 220, 90}, Hair::Hat, false, true, 1.0f};
        case 15: return {kSkin, {220, 220, 220}, {130, 110, 90}, {90, 80, 70}, {60, 50, 40}, {200, 200, 200}, Hair::Bald, true, true, 0.95f};  // the elder
        case 16: return {kSkin, {120, 120, 130}, {120, 60, 50}, {70, 60, 60}, {50, 40, 40}, {190, 190, 200}, Hair::Helmet, false, false, 1.05f};
        case 17: return {kSkin, {250, 250, 250}, {60, 60, 150}, {40, 40, 110}, {50, 40, 60}, {230, 200, 70}, Hair::Hat, true, true, 1.0f};
        case 64: return {kSkin, {60, 40, 20}, {180, 90, 60}, {80, 70, 60}, {60, 40, 30}, {200, 180, 120}, Hair::Short, false, false, 1.0f};
        case 67: return {kSkin, {30, 30, 30}, {90, 160, 200}, {60, 100, 140}, {60, 40, 30}, {250, 250, 250}, Hair::Long, true, false, 1.0f};
        // A number without a look falls back to hero 40 and not to the soldier of HeroLook's own
        // default.
        default: return HeroLook(40);
    }
}

// Builds the figure upwards from the ground line fy. At size 1 the hip is 7 above it, the
// shoulders 18 and the middle of the head 23.5. The step runs from -2 to 2, and its sign decides
// which leg leads.
void DrawFieldFigure(Canvas& c, float cx, float fy, Facing facing, int step, const Look& look) {
    const float s = look.size;
    const float legH = 7 * s, bodyH = 11 * s, bodyW = 11 * s;
    const float hipY = fy - legH, shoulderY = hipY - bodyH;
    const float headR = 6.5f * s, headY = shoulderY - 5.5f * s;
    const bool side = facing == Facing::Left || facing == Facing::Right;
    const float dir = facing == Facing::Left ? -1.0f : 1.0f;

    // Legs and shoes.
    if (!look.robe) {
        if (side) {
            for (int k = -1; k <= 1; k += 2) {
                // The feet part evenly around the centre: at step 2 they stand 3.2 texels before
                // and behind it, and at rest they meet. The leg for k = -1 is drawn first and
                // darker, so it reads as the far one.
                float footX = cx + k * step * 1.6f * dir;
                c.Line(cx, hipY, footX, fy - 1.5f, 3.2f * s, k < 0 ? Shade(look.bottom, 0.8f) : look.bottom);
                c.Fill(static_cast<int>(footX - 1.5f + dir), static_cast<int>(fy - 2), 4, 2, look.shoes);
            }
        } else {
            for (int k = -1; k <= 1; k += 2) {
                // From the front a step shows as one raised foot: step 2 lifts the right one by
                // two texels, step -2 the left. The leg is shortened by the same amount so that it
                // still ends at the shoe.
                float lift = (k * step > 0) ? std::abs(step) * 1.0f : 0.0f;
                float x = cx + k * 2.6f * s;
                c.Fill(static_cast<int>(x - 1.5f), static_cast<int>(hipY), 3,
                       static_cast<int>(legH - lift), look.bottom);
                c.Fill(static_cast<int>(x - 2), static_cast<int>(fy - 2 - lift), 4, 2, look.shoes);
            }
        }
    }
    // Body (a robe reaches the ground).
    float bodyBottom = look.robe ? fy - 1 : hipY + 1;
    float robeSpread = look.robe ? 2.0f * s : 0.0f;
    // Two triangles make one four-cornered body. Without a robe its sides are straight and it ends
    // one texel below the hip, over the tops of the legs; a robe widens by 2 * s on each side down
    // to the ground.
    c.Triangle(cx - bodyW / 2, shoulderY, cx + bodyW / 2, shoulderY, cx + bodyW / 2 + robeSpread, bodyBottom, look.top);
    c.Triangle(cx - bodyW / 2, shoulderY, cx - bodyW / 2 - robeSpread, bodyBottom, cx + bodyW / 2 + robeSpread, bodyBottom, look.top);
    // A robe hides the legs, so from the front or back a shoe tip that shifts under the hem shows
    // the walk. From the side the swinging arm alone does.
    if (look.robe && step != 0 && !side)
        c.Fill(static_cast<int>(cx - 2 + step), static_cast<int>(fy - 3), 4, 2, look.shoes);
    c.Fill(static_cast<int>(cx - bodyW / 2), static_cast<int>(shoulderY + bodyH * 0.55f),
           static_cast<int>(bodyW), 2, look.trim);
    // Arms.
    if (side) {
        float hx, hy;
        // The arm swings against the near leg. At step 2 facing right the angle is 152, which puts
        // the hand about 4 texels behind the body while the near foot is 3.2 in front. Multiplying
        // by dir keeps this true facing left.
        Toward(cx, shoulderY + 1, 180 - step * 14.0f * dir, 8.5f * s, hx, hy);
        c.Line(cx, shoulderY + 1, hx, hy, 3.0f * s, Shade(look.top, 0.85f));
        c.Disc(hx, hy, 1.6f * s, look.skin);
    } else {
        for (int k = -1; k <= 1; k += 2) {
            // Seen from the front, the swing is a change of length: at step 2 the right arm hangs
            // 1.4 texels lower and the left as much higher.
            float swing = k * step * 0.7f;
            float x = cx + k * (bodyW / 2 + 1.2f * s);
            c.Line(x, shoulderY + 1, x, shoulderY + 8 * s + swing, 2.8f * s, Shade(look.top, 0.85f));
            c.Disc(x, shoulderY + 8.5f * s + swing, 1.5f * s, look.skin);
        }
    }
    // Head, hair, face.
    c.Ellipse(cx, headY, headR, headR * 0.95f, look.skin);
    // Has to follow the skin ellipse and come before the eyes, which would otherwise vanish under
    // hair or hood.
    DrawHairTop(c, cx, headY, headR, headR, look, facing);
    if (facing == Facing::Up) {
        // From behind, hair covers the entire head. A bald head keeps only the fringe low on the
        // skull.
        if (look.hair_style != Hair::Bald)
            c.Ellipse(cx, headY, headR * 1.02f, headR * 0.97f, look.hair);
        else
            c.Ellipse(cx, headY + headR * 0.35f, headR, headR * 0.45f, look.hair);
    } else if (side) {
        // Fills the back of the head with hair. The ellipse reaches 0.3 headR forward of the
        // centre and the eye sits at 0.45, so the eye stays clear. Bald heads and hats are left
        // out and keep what DrawHairTop drew.
        if (look.hair_style != Hair::Bald && look.hair_style != Hair::Hat)
            c.Ellipse(cx - dir * headR * 0.45f, headY - 1, headR * 0.75f, headR * 0.95f, look.hair);
        c.Fill(static_cast<int>(cx + dir * headR * 0.45f), static_cast<int>(headY), 1, 2, kEye);
        if (look.beard) c.Ellipse(cx + dir * headR * 0.4f, headY + headR * 0.7f, headR * 0.5f, headR * 0.35f, look.hair);
    } else {
        c.Fill(static_cast<int>(cx - 2.5f * s), static_cast<int>(headY), 1, 2, kEye);
        c.Fill(static_cast<int>(cx + 2.0f * s), static_cast<int>(headY), 1, 2, kEye);
        if (look.beard) c.Ellipse(cx, headY + headR * 0.75f, headR * 0.7f, headR * 0.4f, look.hair);
    }
}

namespace {

// The two ends of the torso line, in canvas coordinates. Legs start at the hip; arms and head are
// placed from the shoulder.
struct Frame {
    float hipX, hipY, shoulderX, shoulderY;
};

// The one place where a pose becomes joints. A full crouch takes 45 percent off the legs, 17 down
// to 9.35 at size 1, and lift raises the whole body. A positive lean tips the shoulders to the
// left, the way the figure faces: 30 degrees moves them 9.5 left and leaves them 16.5 above the
// hip.
Frame BodyFrame(float cx, float fy, const Pose& pose, const Look& look) {
    const float s = look.size;
    const float legH = 17 * s * (1 - 0.45f * pose.crouch), torso = 19 * s;
    const float hipX = cx + 2, hipY = fy - legH - pose.lift;
    const float leanRad = pose.lean * kPi / 180.0f;
    return {hipX, hipY, hipX - std::sin(leanRad) * torso, hipY - std::cos(leanRad) * torso};
}

// An arm from its shoulder, by its angle or to the point its hand holds.
void Arm(Canvas& c, float x, float y, float degrees, bool held, float hx, float hy, float s, Rgb sleeve,
         Rgb skin) {
    // A free arm has a fixed length of 15 * s, and the hand position passed in is overwritten. A
    // held hand is used as given, in canvas coordinates, so the sleeve stretches to whatever
    // distance the caller left.
    if (!held) Toward(x, y, degrees, 15 * s, hx, hy);
    c.Line(x, y, hx, hy, 4.5f * s, sleeve);
    c.Disc(hx, hy, 2.5f * s, skin);
}

}  // namespace

void FrontShoulder(float cx, float fy, const Pose& pose, const Look& look, float& x, float& y) {
    const Frame f = BodyFrame(cx, fy, pose, look);
    x = f.shoulderX - 1, y = f.shoulderY + 3;
}

// The partner of the back Arm call in DrawBattleFigure, whose offsets of 2 and 3 it has to match.
void BackShoulder(float cx, float fy, const Pose& pose, const Look& look, float& x, float& y) {
    const Frame f = BodyFrame(cx, fy, pose, look);
    x = f.shoulderX + 2, y = f.shoulderY + 3;
}

// The figure faces left. The back arm is painted first and the front arm last, so the body passes
// between them, and a weapon hand is never hidden by the torso or head.
void DrawBattleFigure(Canvas& c, float cx, float fy, const Pose& pose, const Look& look) {
    const float s = look.size;
    // A lying figure has its own drawing and leaves early: lean, stride, crouch, lift and both
    // arms of the pose have no effect on it. At size 1 it spans about 57 texels from hair to
    // shoes, far wider than a standing one.
    if (pose.lying) {
        // On the ground: head to the left, legs to the right.
        float y = fy - 6;
        c.Line(cx + 4, y, cx + 26 * s, y + 1, 6.0f * s, look.bottom);
        c.Fill(static_cast<int>(cx + 26 * s), static_cast<int>(y - 3), 3, 7, look.shoes);
        c.Ellipse(cx - 4, y - 1, 13 * s, 6.5f * s, look.top);
        c.Fill(static_cast<int>(cx - 6), static_cast<int>(y - 7), 2, 13, look.trim);
        c.Line(cx - 8, y - 4, cx + 6, y - 8, 3.5f * s, Shade(look.top, 0.8f));
        c.Ellipse(cx - 20 * s, y - 2, 8.5f * s, 7.5f * s, look.skin);
        c.Ellipse(cx - 22 * s, y - 6, 8.5f * s, 5 * s, look.hair);
        c.Line(cx - 24 * s, y, cx - 20 * s, y, 1.0f, kEye);
        return;
    }
    const Frame f = BodyFrame(cx, fy, pose, look);
    const float hipX = f.hipX, hipY = f.hipY, shoulderX = f.shoulderX, shoulderY = f.shoulderY;
    const float leanRad = pose.lean * kPi / 180.0f;
    const float headR = 9 * s;
    // The head carries on along the line of the torso, one texel beyond its own radius, so it
    // follows the lean and does not just sit above the shoulders.
    const float headX = shoulderX - std::sin(leanRad) * (headR + 1), headY = shoulderY - std::cos(leanRad) * (headR + 1) - 1;

    // Back arm, behind the body.
    Arm(c, shoulderX + 2, shoulderY + 3, pose.backArm, pose.backHeld, pose.backX, pose.backY, s,
        Shade(look.top, 0.7f), Shade(look.skin, 0.85f));
    // Legs.
    float kneeBend = pose.crouch * 8;
    for (int k = -1; k <= 1; k += 2) {
        // The feet stand 3 plus the stride to each side of the hip: a stride of 9 puts them 12
        // away. Crouching pushes only the front foot further left, by 8 at a full crouch, to make
        // room for the bent knee.
        float footX = hipX + k * (3 + pose.stride) - (k < 0 ? kneeBend : 0);
        Rgb leg = k > 0 ? Shade(look.bottom, 0.75f) : look.bottom;
        // Any crouch above zero folds the back leg, so the 0.8 at the end of a swung blow already
        // kneels. The folded leg lies along the ground behind the hip and gets no shoe.
        if (pose.crouch > 0 && k > 0) {
            // Kneeling: the back leg folds under.
            c.Line(hipX, hipY, hipX + 8, fy - 3 - pose.lift, 5.0f * s, leg);
            c.Line(hipX + 8, fy - 3 - pose.lift, hipX + 16, fy - 2 - pose.lift, 5.0f * s, leg);
        } else {
            // Lift is subtracted here as it is in BodyFrame, so in a leap the feet leave the
            // ground with the body and the legs keep their length.
            c.Line(hipX, hipY, footX, fy - 3 - pose.lift, 5.0f * s, leg);
            c.Fill(static_cast<int>(footX - 4), static_cast<int>(fy - 4 - pose.lift), 7, 4, look.shoes);
        }
    }
    // Torso: a thick line from hip to shoulder, a robe skirt when worn.
    if (look.robe && pose.crouch == 0)
        c.Triangle(shoulderX - 6 * s, shoulderY + 4, shoulderX + 6 * s, shoulderY + 4, hipX + 10 * s + pose.stride, fy - 4 - pose.lift, look.top),
        c.Triangle(shoulderX - 6 * s, shoulderY + 4, hipX - 10 * s - pose.stride, fy - 4 - pose.lift, hipX + 10 * s + pose.stride, fy - 4 - pose.lift, look.top);
    // Comes after the legs and the robe's skirt to cover where they join the hip. A crouching
    // figure has no skirt, so there the legs show even with a robe.
    c.Line(hipX, hipY, shoulderX, shoulderY + 2, 12.0f * s, look.top);
    c.Line(hipX - 5, hipY - 3, hipX + 5, hipY - 3, 2.0f, look.trim);
    // Head.
    c.Ellipse(headX, headY, headR, headR * 0.95f, look.skin);
    DrawHairTop(c, headX, headY, headR, headR, look, Facing::Left);
    // Hair for the back of the head, on the right because the figure faces left. It begins 0.25
    // headR left of the centre and leaves the eye, at 0.55, uncovered.
    if (look.hair_style != Hair::Bald && look.hair_style != Hair::Hat)
        c.Ellipse(headX + headR * 0.45f, headY - 1, headR * 0.7f, headR * 0.9f, look.hair);
    if (pose.eyesClosed)
        c.Line(headX - headR * 0.65f, headY, headX - headR * 0.3f, headY, 1.0f, kEye);
    else
        c.Fill(static_cast<int>(headX - headR * 0.55f), static_cast<int>(headY - 1), 2, 3, kEye);
    if (look.beard) c.Ellipse(headX - headR * 0.4f, headY + headR * 0.7f, headR * 0.6f, headR * 0.35f, look.hair);
    // Front arm.
    Arm(c, shoulderX - 1, shoulderY + 3, pose.frontArm, pose.frontHeld, pose.frontX, pose.frontY, s,
        Shade(look.top, 0.9f), look.skin);
}

// Paints a portrait into the 32x80 cell at (x, y). All measures are fixed and the look's size is
// ignored, so every face comes out equally large. The caller has to set the clip, because the
// shoulders reach down to y + 92, past the cell's lower edge.
void DrawFace(Canvas& c, int x, int y, const Look& look) {
    float cx = x + 16, cy = y + 30;
    c.Ellipse(cx, y + 74, 15, 18, look.top);  // shoulders
    c.Fill(x + 13, y + 46, 6, 8, look.skin);  // neck
    c.Ellipse(cx, cy, 11, 13, look.skin);
    if (look.hair_style == Hair::Long || look.hair_style == Hair::Hood) {
        // Long hair and hoods fall beside the face to y + 50. The strips are drawn before the
        // head's hair and the second face ellipse, so they stay behind the face.
        c.Fill(x + 3, static_cast<int>(cy - 6), 5, 26, look.hair);
        c.Fill(x + 24, static_cast<int>(cy - 6), 5, 26, look.hair);
    }
    // Hair goes on in two layers. This one gives the outer shape, the slightly smaller skin
    // ellipse after it clears the face again, and a second, flatter cap two texels higher lays the
    // front hair over the forehead.
    DrawHairTop(c, cx, cy, 11, 13, look, Facing::Down);
    c.Ellipse(cx, cy, 10, 11.5f, look.skin);
    // The second cap gets a copy of the look in which long hair becomes short, or its side strips
    // would hang across the cheeks.
    DrawHairTop(c, cx, cy - 2, 11, 10, {look.skin, look.hair, look.top, look.bottom, look.shoes,
                                         look.trim, look.hair_style == Hair::Long ? Hair::Short : look.hair_style,
                                         false, false, 1.0f}, Facing::Down);
    // The eyes wait until after the second cap, since a short cap reaches almost 3 texels below
    // the centre and the eyes begin 1 below it.
    c.Fill(x + 10, static_cast<int>(cy + 1), 3, 4, kEye);
    c.Fill(x + 19, static_cast<int>(cy + 1), 3, 4, kEye);
    c.Fill(x + 10, static_cast<int>(cy + 1), 1, 1, {255, 255, 255});
    c.Fill(x + 19, static_cast<int>(cy + 1), 1, 1, {255, 255, 255});
    c.Line(cx - 2, cy + 8, cx + 2, cy + 8, 1.0f, {170, 90, 90});
    if (look.beard) c.Ellipse(cx, cy + 10, 8, 4, look.hair);
    c.Fill(x + 6, y + 62, 20, 2, look.trim);
    // Comes last so that the outline follows the finished silhouette, shoulders included.
    c.Outline(x, y, 32, 80, kInk);
}

}  // namespace media
