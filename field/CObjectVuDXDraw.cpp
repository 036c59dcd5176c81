// CObjectVuDX drawing: field objects with their shadows, the view borders, the fade quad
// and the diagnostic numbers.
#include <cstdio>

#include "engine/System.h"
#include "engine/render/CDx_Gr.h"
#include "field/CObjectVuDX.h"
#include "field/windows/SpriteDraw.h"
#include "state/MapSceneEntity.h"

namespace {

// The top byte of a colour is the alpha, as DrawFade's shift by 24 shows, so this value draws a
// picture solid and untinted.
constexpr uint32_t kOpaque = 0xFFFFFFFFu;

// The black 16 x 16 cell of the UI picture, for borders and the fade.
void BlackCell(int x, int y, int width, int height, uint32_t colour) {
    // The source cell is already black, so a white tint leaves it black and the alpha in `colour`
    // alone decides how much of the picture below it hides.
    DrawQuad(TextureSlot::UiCells, x, y, width, height, 32, 0, 16, 16, colour);
}

// The walk frame an object shows for its phase's frame mode.
int WalkFrame(const int32_t table[48], int32_t frameMode, int32_t walkCounter) {
    // The second modulo keeps the index in 0..47 for negative counters too: -1 gives 47, and 49
    // gives 1.
    auto entry = [table](int32_t i) { return table[((i % 48) + 48) % 48]; };
    switch (static_cast<FrameMode>(frameMode)) {
        case FrameMode::Pose1:
            return table[18];
        case FrameMode::Pose2:
            return table[15];
        case FrameMode::Pose3:
            return table[3];
        case FrameMode::Pose4:
            return table[6];
        case FrameMode::Shared:
            // Objects in this mode read one common counter, which FieldFrame advances once a
            // frame, so they step in unison whatever their own walkCounter holds.
            return entry(CObjectVuDX::sharedWalkCounter);
        default:
            return entry(walkCounter);
    }
}

}  // namespace

void CObjectVuDX::Submit(const SpriteRecord& sprite) { graphics_->DrawSprite(&sprite); }

// The slot is a place in the depth order, not an object number: drawOrder in that slot names the
// object to draw. SortDrawList must therefore have run after this frame's movement, or objects
// overlap in a stale order.
void CObjectVuDX::DrawObject(int drawSlot) {
    if (drawSlot < 0 || drawSlot >= kFieldObjectCount) return;
    const int32_t index = mapScene_->fieldObjects[drawSlot].drawOrder;
    if (index < 0 || index >= kFieldObjectCount) return;
    const FieldObject& o = mapScene_->fieldObjects[index];
    // An absent object has no place on this map.
    if (o.absent != 0) return;
    const FieldObjectPhase& b = Phase(index);
    const ScreenSettings& screen = *system_->GetScreenSettings();
    const int vw = screen.viewWidth;
    const int vh = screen.viewHeight;
    // Half a tile of shift when the view holds an odd number of 48-pixel rows: height 720 has 15
    // rows and gives 24, height 480 has 10 and gives 0.
    const int yo = (vh / 48) % 2 == 1 ? 24 : 0;
    const int x = o.screenX;
    const int y = o.screenY;
    const bool columnInView = x >= -48 && x <= vw + 48;

    SpriteRecord s{};
    // The shadow is submitted before the figure so that it lies under it, and only for draw style
    // 0. Its vertical margin is narrower than the figure's because it is flat, while the figure
    // stands 240 pixels tall.
    if (b.drawStyle == 0 && columnInView && y >= -24 && y <= vh + 24) {
        s.x = x - 32;
        s.y = y + yo - 45;
        s.width = 96;
        s.height = 48;
        s.srcWidth = 32;
        s.srcHeight = 16;
        s.scaleX = s.scaleY = 1.0f;
        s.pivotX = 16;
        s.pivotY = 30;
        s.colour = 0x7FFFFFFFu;
        s.textureSlot = TextureSlot::UiCells;
        Submit(s);
    }
    if (!columnInView || y < -288 || y > vh + 288) return;
    const int m =
        WalkFrame(mapScene_->GetAssetTables()->walkFrameTable, b.frameMode, o.walkCounter) +
        o.facing;
    // Cleared so that nothing set for the shadow carries over into the figure.
    s = {};
    s.x = x - 32;
    s.y = y + yo - (b.drawStyle == 1 ? 240 : 255);
    s.width = 96;
    s.height = 240;
    // Two graphics share a texture, the odd one in the right half. With graphic 5 and m = 18 the
    // slot is FieldCharacters + 2, srcX is 16 * 2 + 256 = 288 and srcY is 80.
    s.srcX = 16 * (m % 16) + (b.graphic % 2 != 0 ? 256 : 0);
    s.srcY = 80 * (m / 16);
    s.srcWidth = 32;
    s.srcHeight = 80;
    s.scaleX = s.scaleY = 1.0f;
    s.pivotX = 48;
    s.pivotY = 52;
    s.colour = kOpaque;
    s.textureSlot = TextureSlot::FieldCharacters + b.graphic / 2;
    Submit(s);
}

void CObjectVuDX::DrawViewBorders() {
    const ScreenSettings& screen = *system_->GetScreenSettings();
    const int vw = screen.viewWidth;
    const int vh = screen.viewHeight;
    const bool battle = mapScene_->GetPlayState()->currentScene == SceneId::Battle;
    BlackCell(-256, -256, vw + 512, 256, kOpaque);
    BlackCell(-256, vh, vw + 512, 256, kOpaque);
    // The left band ends at x = 0 in battle and at x = 16 elsewhere; the right band starts at vw +
    // 32 or vw + 16 to match.
    BlackCell(battle ? -256 : -240, -256, 256, vh + 512, kOpaque);
    BlackCell(vw + (battle ? 32 : 16), -256, 256, vh + 512, kOpaque);
}

void CObjectVuDX::DrawFade() {
    const ScreenSettings& screen = *system_->GetScreenSettings();
    const uint32_t alpha = mapScene_->GetPlayState()->fadeLevel;
    // fadeLevel becomes the alpha byte, so it must stay within 0..255: 0 leaves the picture as it
    // is, 128 gives 0x80FFFFFF and 255 covers it in black.
    BlackCell(0, 0, screen.clientWidth, screen.clientHeight, (alpha << 24) | 0xFFFFFFu);
}

void CObjectVuDX::DrawDebugValues() {
    const MenuState& menu = *mapScene_->GetMenuState();
    char line[64];
    const int length = std::snprintf(line, sizeof line, " %8d %8d %8d %8d", menu.targetPhase,
                                     menu.menuPhase, menu.subPhase, menu.listPhase);
    // snprintf returns the length it wanted to write, which can exceed the buffer, so the count is
    // held to the 63 characters that fit.
    if (length > 0) DrawAsciiText(line, length < 64 ? length : 63, 0, -100);
}

void CObjectVuDX::DrawFadeAndBorders() {
    DrawFade();
    DrawViewBorders();
    DrawDebugValues();
}
