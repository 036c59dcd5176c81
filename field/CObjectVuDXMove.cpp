// CObjectVuDX: the player's keys, decisions of the map's characters, movement and the
// walk animation.
#include "engine/Game.h"
#include "engine/Random.h"
#include "engine/System.h"
#include "field/CObjectVuDX.h"
#include "state/MapSceneEntity.h"

namespace {

// A step is over when stepProgress reaches this; at speed 4 a straight step takes 12 calls of
// MoveStep.
constexpr int kStepLength = 48;
constexpr int kDirectionStay = 8;

// A random walker's (or route object's) current walk, kept per object number for the
// whole run.
struct WalkState {
    int32_t stepsLeft;
    int32_t direction;  // 0..8
};
WalkState g_walks[256] = {};

// Direction codes 0..7 as (dirX, dirY); the facing of code d is 10 d.
constexpr int kDirX[8] = {0, 0, -1, -1, -1, 1, 1, 1};
// Read as columns: code 3 is (-1, -1), up and left, with facing 30. The player's key rows use the
// same facings, so the two tables must change together.
constexpr int kDirY[8] = {-1, 1, 0, -1, 1, 0, -1, 1};

bool IsDiagonal(int d) { return d == 3 || d == 4 || d == 6 || d == 7; }

bool IsOpen(int32_t phase) { return phase != 0 && phase != 16; }

// Whether the walk counter advances at this step progress.
bool WalkFrameDue(int speed, bool curve, int progress) {
    switch (speed) {
        case 1:
            return progress % 6 == 0;
        case 2:
            return progress % (curve ? 4 : 6) == 0;
        case 3:
            return progress % (curve ? 3 : 9) == 0;
        case 4:
            return progress % (curve ? 2 : 3) == 0;
        case 6:
        case 8:
        case 12:
        case 24:
            return true;
        default:
            return false;
    }
}

}  // namespace

int CObjectVuDX::sharedWalkCounter = 0;

// With no steps left, a random walker draws a new walk at its next decision, so nothing carries
// over from before the call.
void CObjectVuDX::ClearWalkStates() {
    for (WalkState& w : g_walks) w = {};
}

CObjectVuDX::CObjectVuDX()
    : system_(g_game->system),
      mapScene_(g_game->mapScene),
      battleScene_(g_game->battleScene),
      graphics_(g_game->graphics) {}

// A story phase outside the table falls back to entry 0. The object index is not checked here, so
// callers must pass a valid one. The result refers to the live record, so writes through it last.
FieldObjectPhase& CObjectVuDX::Phase(int objectIndex) {
    const int32_t phase = mapScene_->GetPlayState()->storyPhase;
    const int k = phase >= 0 && phase < kStoryPhases ? phase : 0;
    return mapScene_->fieldObjects[objectIndex].phases[k];
}

// Entries outside the curve count as zero, so a range that runs past the end gives a shorter move:
// three entries from the last index add just the last one.
int CObjectVuDX::CurveSum(int first, int count) const {
    const int32_t* curve = mapScene_->GetPlayState()->speedCurve;
    int sum = 0;
    for (int i = first; i < first + count; ++i) {
        if (i >= 0 && i < kSpeedCurveLength) sum += curve[i];
    }
    return sum;
}

void CObjectVuDX::ReadPlayerInput() {
    const InputState& input = *system_->GetInputState();
    const MenuState& menu = *mapScene_->GetMenuState();
    const PlayState& play = *mapScene_->GetPlayState();
    FieldObject& p = mapScene_->fieldObjects[0];

    // Cancel held runs at double speed.
    p.dirX = p.dirY = 0;
    // The speed is worked out anew from baseSpeed at each call, so letting go of the key ends the
    // run and doubling cannot build up.
    p.speed = p.baseSpeed * ((input.buttonBits & 0x02) != 0 ? 2 : 1);
    // No steps while a window is up or control is held back.
    if (IsOpen(menu.messagePhase) && IsOpen(menu.menuPhase) && IsOpen(menu.shopPhase)) return;
    if (play.playerControlEnabled != 1) return;

    // The diagonal rows come before the straight ones.
    struct Row {
        int32_t bits, dirX, dirY, facing, curve;
    };
    static constexpr Row kRows[] = {
        {1 | 4, -1, -1, 30, 1}, {1 | 8, 1, -1, 60, 1}, {2 | 4, -1, 1, 40, 1}, {2 | 8, 1, 1, 70, 1},
        {1, 0, -1, 0, 0},       {2, 0, 1, 10, 0},      {4, -1, 0, 20, 0},     {8, 1, 0, 50, 0},
    };
    for (const Row& row : kRows) {
        // A row matches when its bits are all held, whatever else is. Bits 5 would match the row
        // for 1 as well, hence the order; opposite keys, bits 3, match no diagonal and go to the
        // row for 1, up.
        if ((input.directionBits & row.bits) != row.bits) continue;
        p.dirX = row.dirX;
        p.dirY = row.dirY;
        p.facing = row.facing;
        p.stepProgress = 0;
        p.curveMove = row.curve;
        if (row.curve != 0) p.curveIndex = 0;
        return;
    }
}

void CObjectVuDX::DecideMove(const MoveCommand& command) {
    if (command.object < 0 || command.object >= kFieldObjectCount) return;
    FieldObject& o = mapScene_->fieldObjects[command.object];
    const FieldObjectPhase& b = Phase(command.object);
    const int32_t messagePhase = mapScene_->GetMenuState()->messagePhase;

    if (command.movementKind == static_cast<int32_t>(MovementKind::Stand)) {
        o.dirX = o.dirY = 0;
        // While a message is in phases 1 to 16 the object keeps the way it is facing, so one that
        // has turned is not turned back in mid-message.
        if (b.restoreFacing == 1 && !(messagePhase >= 1 && messagePhase <= 16)) {
            o.facing = command.facing;
        }
        // Progress is set to a whole step, so a standing object counts as having finished and not
        // as being under way.
        o.stepProgress = kStepLength;
        return;
    }
    if (command.movementKind != static_cast<int32_t>(MovementKind::RandomWalk) &&
        command.movementKind != static_cast<int32_t>(MovementKind::Route)) {
        o.facing = command.facing;
        o.stepProgress = kStepLength;
        return;
    }

    o.dirX = o.dirY = 0;
    WalkState& walk = g_walks[command.object];
    // A random walker out of steps draws a direction (or a wait) and a step count.
    if (command.movementKind == static_cast<int32_t>(MovementKind::RandomWalk) &&
        walk.stepsLeft <= 0) {
        GameRandom random;
        // Directions 0 to 7 walk and 8 waits. The step count may be drawn as 0, and then the
        // object just turns to its new direction.
        walk.direction = random.Range(0, 8);
        walk.stepsLeft = random.Range(0, 11);
    }
    // A route object repeats its stored walk (no route data exists).
    const int d = walk.direction;
    const bool steps = walk.stepsLeft > 0;
    if (d >= 0 && d < kDirectionStay) {
        if (steps) {
            o.dirX = kDirX[d];
            o.dirY = kDirY[d];
        }
        // With no steps left the direction stays zero, and the command says what progress the
        // resting object shows.
        o.stepProgress = steps ? 0 : command.restProgress;
        o.facing = command.keepFacing != 0 ? command.facing : 10 * d;
        if (IsDiagonal(d)) {
            o.curveMove = 1;
            o.curveIndex = steps ? 0 : command.restCurveIndex;
        } else {
            o.curveMove = 0;
        }
    } else {
        // Stay: the object waits one step's time facing where it did.
        o.curveMove = 0;
        // MoveStep adds the speed to the progress of a straight move even when the direction is
        // zero. This is what makes the wait end, and why curveMove has to be 0 here.
        o.stepProgress = 0;
    }
    // One step is spent per decision, so a count of 3 lasts for three calls.
    if (walk.stepsLeft > 0) walk.stepsLeft -= 1;
}

// Screen and world positions move separately: the screen by stepX and stepY, the world by speed.
// On a curve these are counts of curve entries to add up from curveIndex, which is not advanced
// here, so the caller must do that between moves.
void CObjectVuDX::MoveStep(int objectIndex) {
    FieldObject& o = mapScene_->fieldObjects[objectIndex];
    if (o.curveMove == 0) {
        o.screenX += o.stepX * o.dirX;
        o.screenY += o.stepY * o.dirY;
        o.worldX += o.speed * o.dirX;
        o.worldY += o.speed * o.dirY;
        o.stepProgress += o.speed;
        return;
    }
    o.screenX += o.dirX * CurveSum(o.curveIndex, o.stepX);
    o.screenY += o.dirY * CurveSum(o.curveIndex, o.stepY);
    const int moved = CurveSum(o.curveIndex, o.speed);
    o.worldX += o.dirX * moved;
    o.worldY += o.dirY * moved;
    o.stepProgress += moved;
}

void CObjectVuDX::AdvanceWalkFrame(int objectIndex) {
    FieldObject& o = mapScene_->fieldObjects[objectIndex];
    if (o.dirX == 0 && o.dirY == 0) return;
    if (!WalkFrameDue(o.speed, o.curveMove != 0, o.stepProgress)) return;
    o.walkCounter += 1;
    // The counter stays in 0..47, the size of the walk frame table.
    if (o.walkCounter >= 48) o.walkCounter = 0;
}

// While the view scrolls with the player, other objects shift the opposite way by the player's
// world distance: a player going right at speed 4 moves them 4 left. The player's curveIndex must
// still be the one used for the player's own move, or the objects drift against the map.
void CObjectVuDX::FollowScroll(int objectIndex) {
    const FieldObject& p = mapScene_->fieldObjects[0];
    FieldObject& o = mapScene_->fieldObjects[objectIndex];
    const int moved = p.curveMove == 0 ? p.speed : CurveSum(p.curveIndex, p.speed);
    if (p.scrollX == 1) o.screenX -= p.dirX * moved;
    if (p.scrollY == 1) o.screenY -= p.dirY * moved;
}
