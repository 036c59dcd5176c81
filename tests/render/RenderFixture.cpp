/*
 * Builds one game object, window and graphics device for a whole test suite and tears them down
 * after its last test. The suite setup moves the process into a fresh temporary folder with the
 * shader files before it creates the device, because they are looked up relative to the working
 * directory. Tests of a suite share the device and its textures; the per-test setup resets just
 * the sprite batch, draw merging and the texel bias.
 */
#include "tests/render/RenderFixture.h"

#include <cmath>
#include <numbers>

#include "engine/Program.h"
#include "engine/System.h"
#include "platform/Files.h"
#include "platform/Process.h"
#include "state/MapSceneEntity.h"

std::filesystem::path RenderFixture::folder_;
std::filesystem::path RenderFixture::previousDirectory_;
platform::Window* RenderFixture::window_ = nullptr;

void FillAngleTables() {
    AssetTables& t = *g_game->mapScene->GetAssetTables();
    for (int k = 0; k < 256; ++k) {
        // 256 steps make a full turn, so index 64 is 90 degrees.
        t.cosTable[k] = std::cos(k * std::numbers::pi / 128);
        t.sinTable[k] = std::sin(k * std::numbers::pi / 128);
    }
}

void RenderFixture::SetUpTestSuite() {
    namespace fs = std::filesystem;
    // One folder per process: ctest runs the tests of a suite side by side.
    folder_ = fs::temp_directory_path() /
              ("tavin_render_" + std::to_string(platform::CurrentProcessIds().processId) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_suite()->name());
    // A process id can come round again, so a folder left by an earlier run is cleared first;
    // copy_file would fail on files that already exist.
    fs::remove_all(folder_);
    fs::create_directories(folder_);
    for (const char* shader : {"SampleVS.cso", "SamplePS.cso"}) {
        fs::copy_file(fs::path(TAVIN_SOURCE_DIR) / "shaders" / shader, folder_ / shader);
    }
    previousDirectory_ = fs::current_path();
    fs::current_path(folder_);

    g_game = new Game();
    FillAngleTables();
    window_ = new platform::Window();
    ASSERT_TRUE(window_->Create(u"Tavin", u"Nalo", 1280 + 16, 720 + 39));
    g_mainWindow = window_;
    g_game->graphics->Init(g_game->system, g_game->mapScene);
    ASSERT_EQ(g_game->graphics->CreateDevice(), 1);
}

void RenderFixture::TearDownTestSuite() {
    // The null checks let this run after a suite setup that stopped at a failed ASSERT.
    if (g_game != nullptr) {
        g_game->graphics->ReleaseAll();
        g_game->ReleaseMembers();
        delete g_game;
        g_game = nullptr;
    }
    if (window_ != nullptr) {
        window_->Destroy();
        delete window_;
        window_ = nullptr;
    }
    g_mainWindow = nullptr;
    // The process must leave the folder before it is removed, since Windows does not delete a
    // current directory.
    std::filesystem::current_path(previousDirectory_);
    std::filesystem::remove_all(folder_);
}

void RenderFixture::SetUp() {
    Renderer().ClearSprites();
    Renderer().SetDrawMerging(true);
    g_game->system->runtime.texelBias = 0.0f;
}

std::u16string RenderFixture::GameFolder() {
    return platform::GamePathFromHost(folder_.string()) + u"\\";
}

std::vector<uint8_t> RenderFixture::RenderAndCapture(int& width, int& height) {
    std::vector<uint8_t> frame;
    Renderer().RequestCapture();
    Renderer().Render();
    Renderer().CapturedFrame(frame, width, height);
    return frame;
}
