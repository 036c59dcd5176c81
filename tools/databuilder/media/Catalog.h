// Which picture file stands behind each texture slot, and how each file is painted.
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "tools/databuilder/media/Canvas.h"

namespace media {

class TextPainter;

struct PictureFile {
    std::string name;  // game name, e.g. "grp\tile00.png"
    std::function<void(Canvas&, TextPainter&)> paint;
};

constexpr int kGraphicsEntries = 160;
constexpr int kMapTextureEntries = 24;
constexpr int kCommonEntries = 360;

std::vector<std::string> GraphicsList();    // "grp\grp_0003.txt": slots 0..159
std::vector<std::string> MapTextureList();  // "scn\scnNNN_1.txt": slots 160..183
std::vector<std::string> CommonList();      // "scn\scn000_2.txt": slots 184..543
std::vector<PictureFile> PictureFiles();    // every file the three lists name

}  // namespace media
