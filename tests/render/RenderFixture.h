// A window, the game object and a created renderer shared by a test suite. The working
// directory is a temporary folder holding the shader files and any pictures a test writes.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "engine/render/CDx_Gr.h"
#include "platform/Dib.h"
#include "platform/Window.h"

class RenderFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;

    static CDx_Gr& Renderer() { return *g_game->graphics; }
    static const std::filesystem::path& Folder() { return folder_; }
    // The folder as a game path ending in '\'.
    static std::u16string GameFolder();
    // Renders the batch and returns the frame (RGBA rows top first).
    static std::vector<uint8_t> RenderAndCapture(int& width, int& height);

private:
    static std::filesystem::path folder_;
    static std::filesystem::path previousDirectory_;
    static platform::Window* window_;
};

// An 8-bit bitmap of 512x512 whose index at (x, y) (from the top) is pattern(x, y).
template <typename Pattern>
platform::DibSection IndexedBitmap(Pattern pattern) {
    platform::DibSection dib;
    dib.Allocate(512, 512, 8);
    for (int y = 0; y < 512; ++y) {
        uint8_t* row = dib.RowFromTop(y);
        for (int x = 0; x < 512; ++x) row[x] = static_cast<uint8_t>(pattern(x, y));
    }
    return dib;
}

// Fills the cosine and sine tables of the game state (8-bit angles).
void FillAngleTables();
