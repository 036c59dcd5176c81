// Saves a frame read back from the renderer as a PNG for looking at screens by eye, only
// when TAVIN_SCREENSHOT_DIR names a folder; otherwise nothing is written.
#pragma once
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/GpuContext.h"

inline bool SaveScreenshot(const std::string& name, const std::vector<uint8_t>& rgba, int width,
                           int height) {
    const char* folder = std::getenv("TAVIN_SCREENSHOT_DIR");
    if (folder == nullptr) return false;
    return platform::WriteRgbaPng(std::string(folder) + "/" + name + ".png", rgba, width, height);
}
