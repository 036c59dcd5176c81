// The next frame of a running program read back, and saved when screenshots are asked for.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/CDx_Gr.h"
#include "support/FrameDriver.h"
#include "support/ScreenshotPng.h"

inline std::vector<uint8_t> CaptureNextFrame(FrameDriver& driver, const std::string& name) {
    g_game->graphics->RequestCapture();
    driver.RunFrames(1);
    std::vector<uint8_t> rgba;
    int width = 0, height = 0;
    EXPECT_TRUE(g_game->graphics->CapturedFrame(rgba, width, height));
    SaveScreenshot(name, rgba, width, height);
    return rgba;
}
