// A Game of its own for tests that call views directly (no window, no device): the views
// reach it through g_game.
#pragma once
#include <cmath>

#include "engine/Game.h"
#include "engine/render/CDx_Gr.h"

// Its own namespace: the state tests have a fixture of the same name, and two classes of
// one name in one test binary would share (one of) their inline members.
namespace fieldtest {

class GameFixture {
public:
    GameFixture() {
        game_ = new Game();
        g_game = game_;
    }
    ~GameFixture() {
        game_->ReleaseMembers();
        delete game_;
        g_game = nullptr;
    }
    GameFixture(const GameFixture&) = delete;
    GameFixture& operator=(const GameFixture&) = delete;

    Game& game() { return *game_; }

private:
    Game* game_;
};

}  // namespace fieldtest

using fieldtest::GameFixture;

// A batch entry's screen rectangle, read back from its clip-space corners.
struct ScreenRect {
    int x, y, w, h;
    bool operator==(const ScreenRect&) const = default;
};

inline ScreenRect BatchRect(const CDx_Gr& renderer, int entry) {
    const auto& v = renderer.vertices[entry];
    const auto sx = [](float x) { return static_cast<int>(std::lround((x / 0.00078125f + 1280) / 2)); };
    const auto sy = [](float y) { return static_cast<int>(std::lround((720 - y / 0.00138888f) / 2)); };
    const int left = sx(v[1].x), top = sy(v[1].y);
    return {left, top, sx(v[2].x) - left, sy(v[2].y) - top};
}
