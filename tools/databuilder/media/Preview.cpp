// Composes built pictures into one RGB sheet to look at:
//   tavin_media_preview DATA_DIR OUT.png [SCALE] NAME...
// NAME is a game name such as "grp\ui.png" or "grp/ui.png", optionally followed by
// "@x,y,w,h" to show only that rectangle; transparent pixels show as a grey checkerboard.
// Pictures are laid out two to a row.
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/databuilder/media/Canvas.h"
#include "tools/databuilder/media/TextFiles.h"

namespace {

struct Picture {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
};

bool ReadPng(const std::string& path, Picture& out) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
    // Palette index 0 is the game's transparent colour: read indices to find it.
    image.format = PNG_FORMAT_RGBA;
    std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
    png_image indexed{};
    indexed.version = PNG_IMAGE_VERSION;
    png_image_begin_read_from_file(&indexed, path.c_str());
    indexed.format = PNG_FORMAT_RGB_COLORMAP;
    std::vector<uint8_t> indices(PNG_IMAGE_SIZE(indexed));
    std::vector<uint8_t> colormap(PNG_IMAGE_COLORMAP_SIZE(indexed));
    if (!png_image_finish_read(&indexed, nullptr, indices.data(), 0, colormap.data())) return false;
    if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return false;
    for (size_t i = 0; i < indices.size(); ++i)
        if (indices[i] == 0) rgba[4 * i + 3] = 0;
    out.width = image.width;
    out.height = image.height;
    out.rgba = std::move(rgba);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s DATA_DIR OUT.png [SCALE] NAME...\n", argv[0]);
        return 2;
    }
    int first = 3, scale = 1;
    if (std::atoi(argv[3]) > 0) scale = std::atoi(argv[3]), first = 4;
    std::vector<Picture> pictures;
    int cellW = 0, cellH = 0;
    for (int k = first; k < argc; ++k) {
        std::string name = argv[k];
        int cx = 0, cy = 0, cw = 0, ch = 0;
        size_t at = name.find('@');
        if (at != std::string::npos) {
            std::sscanf(name.c_str() + at + 1, "%d,%d,%d,%d", &cx, &cy, &cw, &ch);
            name.resize(at);
        }
        Picture p;
        if (!ReadPng(media::HostPath(argv[1], name), p)) {
            std::fprintf(stderr, "cannot read %s\n", argv[k]);
            return 1;
        }
        if (cw > 0 && ch > 0) {
            Picture crop;
            crop.width = cw, crop.height = ch;
            crop.rgba.assign(static_cast<size_t>(cw) * ch * 4, 0);
            for (int y = 0; y < ch; ++y)
                for (int x = 0; x < cw; ++x)
                    if (cx + x < p.width && cy + y < p.height)
                        for (int c = 0; c < 4; ++c)
                            crop.rgba[4 * (static_cast<size_t>(y) * cw + x) + c] =
                                p.rgba[4 * (static_cast<size_t>(cy + y) * p.width + cx + x) + c];
            p = std::move(crop);
        }
        cellW = std::max(cellW, p.width * scale + 8);
        cellH = std::max(cellH, p.height * scale + 8);
        pictures.push_back(std::move(p));
    }
    const int columns = pictures.size() > 1 ? 2 : 1;
    const int rows = static_cast<int>((pictures.size() + columns - 1) / columns);
    const int width = columns * cellW, height = rows * cellH;
    std::vector<uint8_t> rgb(static_cast<size_t>(width) * height * 3, 40);
    for (size_t n = 0; n < pictures.size(); ++n) {
        const Picture& p = pictures[n];
        int ox = static_cast<int>(n % columns) * cellW + 4;
        int oy = static_cast<int>(n / columns) * cellH + 4;
        for (int y = 0; y < p.height * scale; ++y)
            for (int x = 0; x < p.width * scale; ++x) {
                const uint8_t* s = &p.rgba[4 * (static_cast<size_t>(y / scale) * p.width + x / scale)];
                uint8_t* d = &rgb[3 * (static_cast<size_t>(oy + y) * width + ox + x)];
                bool checker = ((x / 8) + (y / 8)) % 2;
                for (int c = 0; c < 3; ++c) d[c] = s[3] ? s[c] : (checker ? 150 : 110);
            }
    }
    std::string error;
    if (!media::WriteRgbPng(argv[2], width, height, rgb, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    return 0;
}
