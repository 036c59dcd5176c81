// People drawn from a few shapes, shared by the field sheets, the battle sheets and the
// faces: a look (colours and hair) and a pose.
#pragma once
#include "tools/databuilder/media/Canvas.h"

namespace media {

enum class Hair { Short, Long, Bald, Hood, Helmet, Hat, Spiky };

struct Look {
    Rgb skin, hair, top, bottom, shoes, trim;
    Hair hair_style;
    bool robe;     // a long robe or skirt over the legs
    bool beard;
    float size;    // 1 for adults, less for children
};

constexpr Rgb kInk{28, 20, 30};  // outline colour of every figure

// The look of a character id (heroes 40..44) or of a field graphic number (townspeople).
Look HeroLook(int characterId);
Look FieldLook(int graphic);

enum class Facing { Down, Up, Left, Right };

// A small standing figure for the field sheets, feet at (cx, feetY); step -2..2 moves
// the legs and arms for the walk.
void DrawFieldFigure(Canvas& c, float cx, float feetY, Facing facing, int step, const Look& look);

// A battle pose of a figure seen from its right side, facing left.
struct Pose {
    float lean = 0;        // body tilt in degrees, positive leaning forward (left)
    float frontArm = 200;  // arm angles in degrees, 0 pointing up, 90 forward (left), 180 down
    float backArm = 170;
    float stride = 0;      // leg spread
    float crouch = 0;      // 0 standing, 1 kneeling
    bool lying = false;    // knocked out, on the ground
    bool eyesClosed = false;
    float lift = 0;        // jump height in pixels
    // Hands that hold something: the arm reaches the point (picture coordinates) instead of
    // following its angle.
    bool frontHeld = false, backHeld = false;
    float frontX = 0, frontY = 0, backX = 0, backY = 0;
};

void DrawBattleFigure(Canvas& c, float cx, float feetY, const Pose& pose, const Look& look);
// Where the front and the back arm of that figure start.
void FrontShoulder(float cx, float feetY, const Pose& pose, const Look& look, float& x, float& y);
void BackShoulder(float cx, float feetY, const Pose& pose, const Look& look, float& x, float& y);

// A face portrait for the save list, in a 32x80 cell at (x, y).
void DrawFace(Canvas& c, int x, int y, const Look& look);

}  // namespace media
