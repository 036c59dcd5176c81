/*
 * Checks which steps collision refuses and which object it names as the player's partner. Check
 * runs the order the code relies on: ReadPlayerInput turns the keys into a started step, then
 * CheckCollision lets it stand or cancels it. Results are read from the player's stepProgress,
 * from playerTouched and from touchedObject. The player stands on (20, 15) in most tests and, like
 * the people, covers its own column and the next one.
 */
#include <gtest/gtest.h>

#include "engine/System.h"
#include "field/CBGVuDX.h"
#include "field/CObjectVuDX.h"
#include "field/FieldFixture.h"

namespace {

constexpr int kUp = 1, kDown = 2, kLeft = 4, kRight = 8;

class Collision : public FieldTest {
protected:
    void SetUp() override {
        FieldTest::SetUp();
        MakeMap(40, 30, 20, 15);
    }
    // The player starts a step with these keys (or stands facing `facing`) and is checked.
    void Check(int keys, int facing = 10) {
        // Set before the input is read, since with no keys it is this facing that decides whom the
        // player looks at.
        player().facing = facing;
        system().input.directionBits = keys;
        CObjectVuDX objects;
        objects.ReadPlayerInput();
        objects.CheckCollision(0);
    }
    // Progress runs up to 48, which means finished, so a cancelled step reads the same as no step.
    bool Stepping() const { return g_game->mapScene->fieldObjects[0].stepProgress < 48; }
    // 0 is the player's own number and so serves as "nobody".
    int Touched() { return scene().dataTables.messageTextState.touchedObject; }
};

TEST_F(Collision, SolidObjectsAndThePlanes) {
    struct Case {
        const char* name;
        int keys;
        int objectX, objectY;  // tile of object 1 (-1: none)
        int planeX, planeY, planeValue;
        bool blocked;
        int touched;
    };
    // Going up, the player enters columns 20 and 21. A person at 19 covers 19 and 20, one at 21
    // covers 21 and 22, so both block; at 18 or 22 nothing overlaps. A diagonal step also tests
    // the cell beside the player: up-left is stopped by a person at (18, 15), who covers (19, 15).
    const Case cases[] = {
        {"free", kUp, -1, 0, 0, 0, 0, false, 0},
        {"person straight above", kUp, 20, 14, 0, 0, 0, true, 1},
        {"person one column left", kUp, 19, 14, 0, 0, 0, true, 1},
        {"person one column right", kUp, 21, 14, 0, 0, 0, true, 1},
        {"person two columns right", kUp, 22, 14, 0, 0, 0, false, 0},
        {"person two columns left", kUp, 18, 14, 0, 0, 0, false, 0},
        {"person right beside", kRight, 22, 15, 0, 0, 0, true, 1},
        {"person diagonal side cell", kUp | kLeft, 18, 15, 0, 0, 0, true, 1},
        {"wall above", kUp, -1, 0, 20, 14, 1, true, 0},
        {"wall above the second cell", kUp, -1, 0, 21, 14, 1, true, 0},
        {"counter lets the player pass", kUp, -1, 0, 20, 14, 2, false, 0},
        {"wall left", kLeft, -1, 0, 19, 15, 1, true, 0},
        {"wall two right", kRight, -1, 0, 22, 15, 1, true, 0},
        {"diagonal wall at the side", kDown | kRight, -1, 0, 22, 15, 1, true, 0},
    };
    for (const Case& c : cases) {
        // A fresh map also clears the objects and puts the player back at rest, so a case cannot
        // inherit the previous one's wall, person or step.
        MakeMap(40, 30, 20, 15);
        if (c.objectX >= 0) PlaceAt(1, c.objectX, c.objectY);
        if (c.planeValue != 0) Cell(kCollisionPlane, c.planeX, c.planeY) = c.planeValue;
        Check(c.keys);
        EXPECT_EQ(!Stepping(), c.blocked) << c.name;
        // A wall sets this flag as well as a person does; only touchedObject tells the two apart.
        EXPECT_EQ(play().playerTouched, c.blocked ? 1 : 0) << c.name;
        if (c.blocked) {
            EXPECT_EQ(player().dirX | player().dirY, 0) << c.name;
        }
        EXPECT_EQ(Touched(), c.touched) << c.name;
    }
}

TEST_F(Collision, CountersStopEveryoneButThePlayer) {
    FieldObject& o = PlaceAt(1, 10, 10);
    // The value 2 that the player passes in the table above; here it lies directly below the
    // object.
    Cell(kCollisionPlane, 10, 11) = 2;
    o.dirY = 1;
    o.stepProgress = 0;
    CObjectVuDX().CheckCollision(1);
    EXPECT_EQ(o.dirY, 0);
    EXPECT_EQ(o.stepProgress, 48);
}

TEST_F(Collision, StandingPlayerNamesThePersonItFaces) {
    PlaceAt(1, 20, 16);  // below the player
    Check(0, 10);
    EXPECT_FALSE(Stepping());
    EXPECT_EQ(Touched(), 1);
    Check(0, 0);  // turned away
    EXPECT_EQ(Touched(), 0);
}

TEST_F(Collision, TriggersFireWithoutBlocking) {
    struct Case {
        const char* name;
        int kind, x, y, keys, door;
        bool fires;
    };
    // Push triggers are measured from the player's own tile, so push right sits at column 21,
    // although the player covers that column too. A running door counts as the push even when no
    // key is down.
    const Case cases[] = {
        {"step on, standing on it", 1, 20, 15, 0, 0, true},
        {"step on, next tile", 1, 20, 14, 0, 0, false},
        {"push up held", 2, 20, 14, kUp, 0, true},
        {"push up, other key", 2, 20, 14, kLeft, 0, false},
        {"push up, no key, door running", 2, 20, 14, 0, 1, true},
        {"push down held", 3, 20, 16, kDown, 0, true},
        {"push left held", 4, 19, 15, kLeft, 0, true},
        {"push right held", 5, 21, 15, kRight, 0, true},
    };
    for (const Case& c : cases) {
        MakeMap(40, 30, 20, 15);
        PlaceAt(1, c.x, c.y, c.kind);
        play().doorCounter = c.door;
        Check(c.keys);
        EXPECT_EQ(play().playerTouched, c.fires ? 1 : 0) << c.name;
        EXPECT_EQ(Touched(), c.fires ? 1 : 0) << c.name;
        // Without a key no step is started, so there is nothing that could have been blocked.
        if (c.keys != 0) {
            EXPECT_TRUE(Stepping()) << c.name << ": triggers never block";
        }
    }
}

TEST_F(Collision, NoTriggerWhileAWindowIsUp) {
    PlaceAt(1, 20, 15, 1);
    // The trigger lies under the player and would fire otherwise, as the first case above shows.
    scene().menuState.messagePhase = 4;
    Check(0);
    EXPECT_EQ(play().playerTouched, 0);
}

TEST_F(Collision, ATalkCancelsEveryStepAndKeepsThePartner) {
    scene().dataTables.messageTextState.talkInProgress = 1;
    // No object 7 is near the player; the number survives only if the collision check leaves the
    // partner alone during a talk.
    scene().dataTables.messageTextState.touchedObject = 7;
    Check(kRight);
    EXPECT_FALSE(Stepping());
    EXPECT_EQ(player().walkCounter, 0);
    EXPECT_EQ(Touched(), 7);
}

TEST_F(Collision, AStepOntoTheTileAnotherIsEnteringIsBlocked) {
    // Both are two cells wide, so the steps meet in (21, 14) although neither of them stands there
    // yet.
    FieldObject& o = PlaceAt(1, 21, 13);
    o.dirY = 1;  // starting down onto (21, 14) and (22, 14)
    o.stepProgress = 0;
    Check(kUp);  // into (20, 14) and (21, 14)
    EXPECT_FALSE(Stepping());
    EXPECT_EQ(Touched(), 0);  // blocked, but not the partner
}

TEST_F(Collision, AbsentObjectsAreSolidAtTheOrigin) {
    MakeMap(40, 30, 0, 1);
    // The other cleared objects lie at (0, 0) too, but their kind 9 is not solid. Kind 0 makes
    // object 5 the one that blocks, even though it is still marked absent.
    scene().fieldObjects[5].phases[0].triggerKind = 0;  // absent, at (0, 0)
    Check(kUp);
    EXPECT_FALSE(Stepping());
    EXPECT_EQ(Touched(), 5);
}

}  // namespace
