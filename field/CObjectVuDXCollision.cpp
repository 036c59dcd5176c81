// CObjectVuDX::CheckCollision: blocked steps, triggers and the object in front of the
// player.
#include "engine/System.h"
#include "field/CBGVuDX.h"
#include "field/CObjectVuDX.h"
#include "field/FieldFrameSteps.h"
#include "state/MapSceneEntity.h"

namespace {

struct Cell {
    int x, y;
};

// The cells a step in one direction enters (up to four).
struct Targets {
    Cell cells[4];
    int count = 0;
    void Add(int x, int y) { cells[count++] = {x, y}; }
};

Targets TargetCells(int x, int y, int dx, int dy) {
    Targets t;
    if (dx == 0 || dy == 0) {
        t.Add(x + dx, y + dy);
        t.Add(x + dx + 1, y + dy);
    } else if (dx < 0) {
        t.Add(x - 1, y + dy);
        t.Add(x, y + dy);
        t.Add(x + 1, y + dy);
        t.Add(x - 1, y);
    } else {
        t.Add(x, y + dy);
        t.Add(x + 1, y + dy);
        t.Add(x + 2, y + dy);
        t.Add(x + 2, y);
    }
    return t;
}

// The direction a standing object tests: the one it faces.
bool FacingDirection(int32_t facing, int& dx, int& dy) {
    switch (facing) {
        case 0:
            dx = 0, dy = -1;
            return true;
        case 10:
            dx = 0, dy = 1;
            return true;
        case 20:
            dx = -1, dy = 0;
            return true;
        case 50:
            dx = 1, dy = 0;
            return true;
        case 30:
            dx = -1, dy = -1;
            return true;
        case 40:
            dx = -1, dy = 1;
            return true;
        case 60:
            dx = 1, dy = -1;
            return true;
        case 70:
            dx = 1, dy = 1;
            return true;
        default:
            return false;
    }
}

// Columns left..right, rows top..bottom.
struct Area {
    int left, top, right, bottom;
    bool Covers(const Targets& t) const {
        for (int i = 0; i < t.count; ++i) {
            const Cell& c = t.cells[i];
            if (c.x >= left && c.x <= right && c.y >= top && c.y <= bottom) return true;
        }
        return false;
    }
};

// Two cells wide; a third column and a second row while between tiles.
Area Footprint(const FieldObject& o) {
    const int x = o.worldX / kTileSize;
    const int y = o.worldY / kTileSize;
    return {x, y, x + (o.worldX % kTileSize != 0 ? 2 : 1), y + (o.worldY % kTileSize != 0 ? 1 : 0)};
}

// The tile a moving object's current step ends on, on one axis.
int StepEnd(int world, int dir) {
    if (dir > 0) return world / kTileSize + 1;
    if (dir < 0) return (world + kTileSize - 1) / kTileSize - 1;
    return world / kTileSize;
}

// Where a moving object will stand when its step ends; nothing for one at rest.
bool Destination(const FieldObject& o, Area& area) {
    if ((o.dirX == 0 && o.dirY == 0) || field::AtRest(o)) return false;
    const int x = StepEnd(o.worldX, o.dirX);
    const int y = StepEnd(o.worldY, o.dirY);
    area = {x, y, x + 1, y};
    return true;
}

bool IsOpen(int32_t phase) { return phase != 0 && phase != 16; }

}  // namespace

void CObjectVuDX::CheckCollision(int objectIndex) {
    if (objectIndex < 0 || objectIndex >= kFieldObjectCount) return;
    const PlayState& play = *mapScene_->GetPlayState();
    const MenuState& menu = *mapScene_->GetMenuState();
    const int32_t keys = system_->GetInputState()->directionBits;
    MessageTextState& text = mapScene_->GetDataTables()->messageTextState;
    const bool player = objectIndex == 0;
    FieldObject& m = mapScene_->fieldObjects[objectIndex];
    const int x = m.worldX / kTileSize;
    const int y = m.worldY / kTileSize;

    // The step's screen steps; a talk cancels every step of the player.
    m.stepX = m.stepY = m.speed;
    int h = text.talkInProgress != 0 ? -1 : 0;
    int t = 0;

    // The direction tested against objects: the step's, or the facing's.
    int tdx = m.dirX;
    int tdy = m.dirY;
    const bool moves = tdx != 0 || tdy != 0;
    const bool testsObjects = moves || FacingDirection(m.facing, tdx, tdy);
    const Targets facingTargets = TargetCells(x, y, tdx, tdy);

    // Solid objects on or coming onto the target cells; triggers.
    const bool triggersArmed = !IsOpen(menu.menuPhase) && !IsOpen(menu.messagePhase);
    const bool doorRunning = play.doorCounter >= 1;
    for (int i = 0; i < kFieldObjectCount; ++i) {
        if (i == objectIndex) continue;
        const FieldObject& o = mapScene_->fieldObjects[i];
        const int32_t kind = Phase(i).triggerKind;
        if (kind <= 0) {
            if (!testsObjects) continue;
            Area coming;
            if (Footprint(o).Covers(facingTargets)) {
                h = 1;
                t = i;
            } else if (Destination(o, coming) && coming.Covers(facingTargets)) {
                h = 1;
            }
            continue;
        }
        if (kind > 5 || !triggersArmed) continue;
        const int ox = o.worldX / kTileSize;
        const int oy = o.worldY / kTileSize;
        bool fires = false;
        switch (static_cast<TriggerKind>(kind)) {
            case TriggerKind::StepOn:
                fires = ox == x && oy == y;
                break;
            case TriggerKind::PushUp:
                fires = ox == x && oy == y - 1 && ((keys & 1) != 0 || doorRunning);
                break;
            case TriggerKind::PushDown:
                fires = ox == x && oy == y + 1 && ((keys & 2) != 0 || doorRunning);
                break;
            case TriggerKind::PushLeft:
                fires = ox == x - 1 && oy == y && ((keys & 4) != 0 || doorRunning);
                break;
            case TriggerKind::PushRight:
                fires = ox == x + 1 && oy == y && ((keys & 8) != 0 || doorRunning);
                break;
            default:
                break;
        }
        if (fires) {
            h = 2;
            t = i;
        }
    }

    // The collision plane at the step's direction (a standing mover: its own cells).
    const Targets stepTargets = moves ? TargetCells(x, y, m.dirX, m.dirY) : TargetCells(x, y, 0, 0);
    for (int i = 0; i < stepTargets.count; ++i) {
        const int value = CollisionCell(stepTargets.cells[i].x, stepTargets.cells[i].y);
        if (value == 1 || (value == 2 && !player)) h = 1;
    }

    // The outcome.
    if (h == 1 || (player && h == -1)) {
        m.dirX = m.dirY = 0;
        m.stepX = m.stepY = 0;
        m.stepProgress = 48;
        // A cancelled curve step is done too; otherwise the mover would stand out the
        // whole curve, unable to turn, and the countdown would count every bump.
        if (m.curveMove == 1) m.curveIndex = 65;
        if (player) m.walkCounter = 0;
    }
    if (player) {
        mapScene_->GetPlayState()->playerTouched = (h == 1 || h == 2) ? 1 : 0;
        if (text.talkInProgress == 0) text.touchedObject = t;
    }
    if (m.dirX == 0 && m.dirY == 0) m.walkCounter = 0;
}

int CObjectVuDX::CollisionCell(int x, int y) const {
    const PlayState& play = *mapScene_->GetPlayState();
    // Outside the map (or with no map) every cell blocks: nobody walks off the planes.
    if (play.mapCells == nullptr || x < 0 || y < 0 || x >= play.mapWidth || y >= play.mapHeight) {
        return 1;
    }
    const size_t planeSize = static_cast<size_t>(play.mapWidth) * play.mapHeight;
    return play.mapCells[kCollisionPlane * planeSize + static_cast<size_t>(y) * play.mapWidth + x];
}
