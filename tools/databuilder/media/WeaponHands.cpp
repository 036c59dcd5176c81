#include "tools/databuilder/media/WeaponHands.h"

#include <cmath>

#include "state/ConstantTables.h"

namespace media {

namespace {

// The x tables are read by party slot: the slot each hero stands in from the start.
int SlotOf(int characterId) {
    switch (characterId) {
        case 41: return 1;
        case 42: return 2;
        case 44: return 3;
        case 43: return 4;
        default: return 0;
    }
}

const WeaponPoseSet& PartyPoses() {
    static const WeaponPoseSet poses = [] {
        WeaponPoseSet party{}, enemy{};
        WriteWeaponPoses(party, enemy);
        return party;
    }();
    return poses;
}

// A point (u, v) of the weapon cell placed at table offsets (x, y) and turned by the 8-bit
// angle `angle` about the cell's middle, as the stage draws it (all in texels of the member
// cell: the stage draws both three times their size).
void Place(int x, int y, int angle, float u, float v, float& ox, float& oy) {
    const float a = static_cast<float>(angle) * 3.14159265f / 128.0f;
    const float du = u - 16, dv = v - 40;
    ox = x + 16 + du * std::cos(a) - dv * std::sin(a);
    oy = y + 40 + dv * std::cos(a) + du * std::sin(a);
}

}  // namespace

Hands WeaponHands(int characterId, WeaponHold hold, int step) {
    const WeaponPoseSet& p = PartyPoses();
    const int slot = SlotOf(characterId), id = characterId >= 0 && characterId < 48 ? characterId : 40;
    Hands h{};
    switch (hold) {
        case WeaponHold::Fixed: {
            const int x = p.fixedX[slot][step], y = p.fixedY[id][step];
            Place(x, y, 192, 16, kThrustFrontV, h.frontX, h.frontY);
            Place(x, y, 192, 16, kThrustBackV, h.backX, h.backY);
            h.back = true;
            break;
        }
        case WeaponHold::Animated: {
            const int x = p.animX[slot][step], y = p.animY[id][step];
            const int pull = step < 4 ? 0 : step == 4 ? 1 : step == 5 ? 2 : 3;
            Place(x, y, 0, kBowGripU, kBowGripV, h.frontX, h.frontY);
            Place(x, y, 0, BowStringU(pull), kBowGripV, h.backX, h.backY);
            h.back = true;
            break;
        }
        case WeaponHold::Swung:
            Place(p.otherX[slot][step], p.otherY[id][step], p.rotation[step], 16, kSwungGripV, h.frontX, h.frontY);
            break;
    }
    return h;
}

}  // namespace media
