// FieldObject: one character or thing on the current field map; object 0 is the player.
#pragma once
#include <cstddef>
#include <cstdint>

// The facing; also the direction code (0..7) times 10.
enum class FacingCode : int32_t {
    Up = 0,
    Down = 10,
    Left = 20,
    UpLeft = 30,
    DownLeft = 40,
    Right = 50,
    UpRight = 60,
    DownRight = 70,
};

enum class MovementKind : int32_t { Stand = 0, RandomWalk = 1, Route = 2 };

// One story phase's settings of an object (11 ints; 0..8 from the map's phase file).
struct FieldObjectPhase {
    int32_t graphic;
    int32_t drawStyle;
    int32_t initialFacing;  // FacingCode
    int32_t movementKind;   // MovementKind
    int32_t restoreFacing;
    int32_t eventEnabled;
    int32_t turnToTalker;
    int32_t frameMode;    // FrameMode
    int32_t triggerKind;  // TriggerKind
    int32_t reserved[2];
};
static_assert(sizeof(FieldObjectPhase) == 11 * 4);

inline constexpr int kStoryPhases = 8;

// 114 ints.
struct FieldObject {
    int32_t screenX;
    int32_t screenY;
    int32_t worldX;  // pixels; tile column = worldX / 48
    int32_t worldY;
    int32_t scrollOriginX;
    int32_t scrollOriginY;
    int32_t stepX;
    int32_t stepY;
    int32_t scrollX;
    int32_t scrollY;
    int32_t dirX;
    int32_t dirY;
    int32_t reserved[2];
    int32_t stepProgress;  // 48 or more: the tile step is done
    int32_t facing;        // FacingCode
    int32_t walkCounter;   // 0..47
    int32_t speed;
    int32_t baseSpeed;
    int32_t animDivisor;
    int32_t animCounter;
    int32_t curveIndex;  // 65: the curve step is done
    int32_t curveMove;
    int32_t drawOrder;
    int32_t depthKey;
    int32_t absent;
    FieldObjectPhase phases[kStoryPhases];
};
static_assert(sizeof(FieldObject) == 114 * 4);
static_assert(offsetof(FieldObject, stepProgress) == 14 * 4);
static_assert(offsetof(FieldObject, absent) == 25 * 4);
static_assert(offsetof(FieldObject, phases) == 26 * 4);

// How an object reacts to a mover's check (kinds 1..5 never block).
enum class TriggerKind : int32_t {
    Solid = 0,
    StepOn = 1,
    PushUp = 2,
    PushDown = 3,
    PushLeft = 4,
    PushRight = 5,
};

// Which walk frame an object shows (values from Walking up draw the walk cycle).
enum class FrameMode : int32_t {
    Walking = 0,
    Pose1 = 1,
    Pose2 = 2,
    Pose3 = 3,
    Pose4 = 4,
    Shared = 5,
};

// The request the field frame hands to CObjectVuDX::DecideMove for an object at rest.
struct MoveCommand {
    int32_t object;
    int32_t facing;        // FacingCode
    int32_t movementKind;  // MovementKind
    int32_t routeDirection;
    int32_t routeSteps;
    int32_t restProgress;    // 48
    int32_t restCurveIndex;  // 65
    int32_t keepFacing;
    int32_t reserved[2];
};
