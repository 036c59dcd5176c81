/*
 * Checks what the field views put into the sprite batch: objects with their shadows, the borders
 * around the view and the animated tiles. Each test sets the state, clears the batch, calls one
 * drawing step and reads the rectangles back through Drawn. The batch keeps the order of the
 * calls, so the indexes in the checks stand for the drawing order. Clearing matters because
 * sprites would otherwise pile up from case to case.
 */
#include <gtest/gtest.h>

#include "engine/System.h"
#include "engine/render/CDx_Gr.h"
#include "field/CBGVuDX.h"
#include "field/CObjectVuDX.h"
#include "field/FieldFixture.h"

namespace {

using FieldDrawing = FieldTest;

TEST_F(FieldDrawing, ObjectBoundsStylesAndAbsence) {
    struct Case {
        const char* name;
        int x, y, style, absent;
        int sprites;  // shadow and body
        int bodyY;    // -1: no body
    };
    // The body hangs from the feet: screenY 300 gives 300 + 24 - 255 = 69, and style 1 gives 84.
    // The limits are inclusive: 288 pixels below the view or 48 beside it still draws, one pixel
    // more does not. At 288 below, the shadow is already dropped and only the body is left.
    const Case cases[] = {
        {"in view, shadow", 600, 300, 0, 0, 2, 300 + 24 - 255},
        {"style 1: no shadow, 15 lower", 600, 300, 1, 0, 1, 300 + 24 - 240},
        {"style 2: no shadow", 600, 300, 2, 0, 1, 300 + 24 - 255},
        {"feet 288 below the view", 600, 720 + 288, 0, 0, 1, 720 + 288 + 24 - 255},
        {"further below", 600, 720 + 289, 0, 0, 0, -1},
        {"far above", 600, -289, 0, 0, 0, -1},
        {"48 beside", 1248 + 48, 300, 0, 0, 2, 300 + 24 - 255},
        {"49 beside", -49, 300, 0, 0, 0, -1},
        {"absent", 600, 300, 0, 1, 0, -1},
    };
    for (const Case& c : cases) {
        FieldObject& o = PlaceAt(1, 0, 0);
        // These settings must follow PlaceAt, which places the object anew and resets its absence
        // and its phase.
        o.screenX = c.x;
        o.screenY = c.y;
        o.absent = c.absent;
        o.phases[0].drawStyle = c.style;
        o.phases[0].graphic = 3;  // the right half of slot 185
        // DrawObject takes a position in the draw list, not an object number; entry 0 is pointed
        // at object 1.
        scene().fieldObjects[0].drawOrder = 1;
        game().graphics->ClearSprites();
        CObjectVuDX().DrawObject(0);
        const auto drawn = Drawn();
        ASSERT_EQ(static_cast<int>(drawn.size()), c.sprites) << c.name;
        // Leaves before back(), which must not be called on an empty list.
        if (c.bodyY == -1) continue;
        // The shadow comes first, so the body lies over it and is the last entry.
        const DrawnSprite& body = drawn.back();
        EXPECT_EQ(body.y, c.bodyY) << c.name;
        EXPECT_EQ(body.x, c.x - 32) << c.name;
        EXPECT_EQ(body.height, 240) << c.name;
        EXPECT_EQ(body.slot, 185) << c.name;
        EXPECT_GE(body.srcX, 256) << c.name;
    }
}

TEST_F(FieldDrawing, WalkFrameAndFacingPickTheCell) {
    FieldObject& o = PlaceAt(1, 2, 2);
    o.screenX = 600, o.screenY = 300;
    o.facing = 50;      // right
    o.walkCounter = 6;  // walk table entry 8
    o.phases[0].drawStyle = 1;
    scene().fieldObjects[0].drawOrder = 1;
    struct Case {
        int frameMode, srcX, srcY;
    };
    // m = frame + 50: x = 16 (m mod 16), y = 80 (m div 16).
    CObjectVuDX::sharedWalkCounter = 16;  // walk table entry 2: every Shared object alike
    // Mode 0: frame 8 + 50 = 58, 58 mod 16 = 10 and 58 div 16 = 3, so the source is (160, 240).
    // Mode 1 gives 50, mode 3 gives 56, and mode 5 gives 52 from the shared counter; mode 9
    // matches mode 0. The row is 3 for each.
    const Case cases[] = {
        {0, 16 * 10, 240}, {1, 16 * 2, 240}, {3, 16 * 8, 240}, {5, 16 * 4, 240}, {9, 16 * 10, 240}};
    for (const Case& c : cases) {
        o.phases[0].frameMode = c.frameMode;
        game().graphics->ClearSprites();
        CObjectVuDX().DrawObject(0);
        const auto drawn = Drawn();
        ASSERT_EQ(drawn.size(), 1u);
        EXPECT_EQ(drawn[0].srcX, c.srcX) << c.frameMode;
        EXPECT_EQ(drawn[0].srcY, c.srcY) << c.frameMode;
    }
}

TEST_F(FieldDrawing, BordersOnTheFieldAndInBattle) {
    for (SceneId scene : {SceneId::Field, SceneId::Battle}) {
        play().currentScene = scene;
        game().graphics->ClearSprites();
        CObjectVuDX().DrawViewBorders();
        const auto drawn = Drawn();
        ASSERT_EQ(drawn.size(), 4u);
        const bool battle = scene == SceneId::Battle;
        // On the field the side borders leave 16 to 1264 free, a view 1248 wide. In battle both
        // lie just outside the 1280 pixel screen.
        EXPECT_EQ(drawn[2].x + drawn[2].width, battle ? 0 : 16);  // the view's left edge
        EXPECT_EQ(drawn[3].x, battle ? 1280 : 1264);
        EXPECT_EQ(drawn[1].y, 720);
    }
}

TEST_F(FieldDrawing, AnimatedTilesRunTwoCycles) {
    MakeMap(30, 20, 15, 10);
    Cell(1, 15, 10) = 7 * 256 + 4;   // row 7: a new frame every 12 frames
    Cell(1, 16, 10) = 8 * 256 + 4;   // row 8: every 3 frames
    Cell(11, 15, 10) = 7 * 256 + 4;  // the upper plane uses the counters as advanced
    CBGVuDX layers;
    for (int frame = 0; frame < 48; ++frame) {
        game().graphics->ClearSprites();
        // The order matters: the lower layers draw with the current counters and the upper ones
        // with the next value. In frame 11 the lower tile still shows column 4 while the upper
        // shows 12 / 12 = 1 further, column 5.
        layers.DrawLayers(0);
        layers.DrawLayers(1);
        const auto drawn = Drawn();
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_EQ(drawn[0].srcX, 16 * (4 + frame / 12)) << frame;
        // This counter gains 4 a frame: in frame 3 it is at 12, the next column, and after 12
        // frames it starts over.
        EXPECT_EQ(drawn[1].srcX, 16 * (4 + (4 * frame) % 48 / 12)) << frame;
        EXPECT_EQ(drawn[2].srcX, 16 * (4 + (frame + 1) % 48 / 12)) << frame;
    }
}

}  // namespace
