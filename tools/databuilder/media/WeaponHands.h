// Where a member's hands go in its attack cells: the game's weapon-pose tables place the
// weapon cell at each step of an attack, so the point of the cell that is held lands at
// one place of the member's cell; the member sheets draw the hands there and the weapon
// sheet draws every weapon's grip at that point.
#pragma once

namespace media {

// How the stage draws a weapon: held at a fixed angle (spears), animated in place (bows),
// or swung (swords, staffs, axes).
enum class WeaponHold { Fixed, Animated, Swung };

// The held points in a weapon cell (32x80 texels).
inline constexpr float kSwungGripV = 73;   // on the middle column, near the bottom
inline constexpr float kThrustFrontV = 60;  // the spear's two hands along its shaft
inline constexpr float kThrustBackV = 72;
inline constexpr float kBowGripU = 7, kBowGripV = 36;
// The bowstring's nock at draw frame `pull` (0..3), on the grip's line.
inline float BowStringU(int pull) { return 20 + 2.0f * pull; }

struct Hands {
    float frontX, frontY;
    bool back;  // the back hand holds too (spear shafts, bowstrings)
    float backX, backY;
};

// The hands of character `characterId` at attack step `step` (0..7), in texels of its
// 64x80 cell (origin at the cell's top-left).
Hands WeaponHands(int characterId, WeaponHold hold, int step);

}  // namespace media
