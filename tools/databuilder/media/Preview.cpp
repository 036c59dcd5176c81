// Composes built pictures into one RGB sheet to look at:
//   tavin_media_preview DATA_DIR OUT.png [SCALE] NAME...
// NAME is a game name such as "grp\ui.png" or "grp/ui.png", optionally followed by
// "@x,y,w,h" to show only that rectangle; transparent pixels show as a grey checkerboard.
// Pictures are laid out two to a row. "--cells WxH" before the names writes each WxH
// cell's "u,v" at its corner, to find a wrong cell on a screenshot (the game's own
// pictures carry no labels).
//   tavin_media_preview --field DATA_DIR OUT.png   a mock field screen from the built sheets
//   tavin_media_preview --battle DATA_DIR OUT.png  a mock battle screen
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "tools/databuilder/media/Canvas.h"
#include "tools/databuilder/media/Labels.h"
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

// A 1280x720 screen that sprites are drawn onto the way the game draws them.
struct Screen {
    static constexpr int kW = 1280, kH = 720;
    std::vector<uint8_t> rgb = std::vector<uint8_t>(kW * kH * 3, 0);

    void Draw(const Picture& p, int sx, int sy, int sw, int sh, int dx, int dy, int dw, int dh,
              float alpha = 1.0f, bool flip = false) {
        for (int y = 0; y < dh; ++y)
            for (int x = 0; x < dw; ++x) {
                int tx = dx + x, ty = dy + y;
                if (tx < 0 || ty < 0 || tx >= kW || ty >= kH) continue;
                int u = sx + (flip ? dw - 1 - x : x) * sw / dw, v = sy + y * sh / dh;
                u = ((u % p.width) + p.width) % p.width, v = ((v % p.height) + p.height) % p.height;
                const uint8_t* s = &p.rgba[4 * (static_cast<size_t>(v) * p.width + u)];
                if (!s[3]) continue;
                uint8_t* d = &rgb[3 * (static_cast<size_t>(ty) * kW + tx)];
                for (int c = 0; c < 3; ++c) d[c] = static_cast<uint8_t>(d[c] * (1 - alpha) + s[c] * alpha);
            }
    }
};

// Writes the cell labels over a picture.
void LabelCells(Picture& p, int cellW, int cellH) {
    media::Canvas labels(p.width, p.height);
    for (int v = 0; v + cellH <= p.height; v += cellH)
        for (int u = 0; u + cellW <= p.width; u += cellW) media::LabelCell(labels, u, v);
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x) {
            const uint8_t k = labels.Get(x, y);
            if (k == 0) continue;
            const media::Rgb c = labels.Colour(k);
            uint8_t* d = &p.rgba[4 * (static_cast<size_t>(y) * p.width + x)];
            d[0] = c.r, d[1] = c.g, d[2] = c.b, d[3] = 255;
        }
}

Picture Load(const std::string& dataDir, const std::string& name) {
    Picture p;
    if (!ReadPng(media::HostPath(dataDir, name), p)) {
        std::fprintf(stderr, "cannot read %s\n", name.c_str());
        std::exit(1);
    }
    return p;
}

// One 48x48 tile from a 16x16 cell of value (row << 8) | column.
void Tile(Screen& s, const Picture& sheet, int value, int col, int row, float alpha = 1.0f) {
    s.Draw(sheet, 16 * (value & 0xFF), 16 * (value >> 8), 16, 16, -32 + 48 * col, -24 + 48 * row, 48, 48, alpha);
}

// A field object standing on tile (col, row): shadow, then body cell m of the half.
void Person(Screen& s, const Picture& ui, const Picture& sheet, bool rightHalf, int m, int col, int row) {
    int x = -32 + 48 * col + 32, y = -24 + 48 * row + 24;  // the object's screen position
    s.Draw(ui, 0, 0, 32, 16, x - 32, y + 24 - 45, 96, 48, 0.5f);
    s.Draw(sheet, (rightHalf ? 256 : 0) + 16 * (m % 16), 80 * (m / 16), 32, 80, x - 32, y + 24 - 255, 96, 240);
}

void NineSlice(Screen& s, const Picture& skin, int c, int x, int y, int w, int h) {
    s.Draw(skin, c, 0, 16, 16, x + 4, y + 4, w - 8, h - 8, 0.5f);
    s.Draw(skin, c, 16, 4, 4, x, y, 4, 4, 0.75f);
    s.Draw(skin, c + 12, 16, 4, 4, x + w - 4, y, 4, 4, 0.75f);
    s.Draw(skin, c, 28, 4, 4, x, y + h - 4, 4, 4, 0.75f);
    s.Draw(skin, c + 12, 28, 4, 4, x + w - 4, y + h - 4, 4, 4, 0.75f);
    s.Draw(skin, c + 4, 16, 8, 4, x + 4, y, w - 8, 4, 0.75f);
    s.Draw(skin, c, 20, 4, 8, x, y + 4, 4, h - 8, 0.75f);
    s.Draw(skin, c + 4, 28, 8, 4, x + 4, y + h - 4, w - 8, 4, 0.75f);
    s.Draw(skin, c + 12, 20, 4, 8, x + w - 4, y + 4, 4, h - 8, 0.75f);
}

int Field(const std::string& data, const std::string& out) {
    Screen s;
    Picture ground = Load(data, "grp/tile00.png"), water = Load(data, "grp/tile01.png");
    Picture props = Load(data, "grp/tile02.png"), upper = Load(data, "grp/tile04.png");
    Picture ui = Load(data, "grp/ui.png"), skin = Load(data, "grp/window.png");
    Picture heroes = Load(data, "grp/ch000.png"), folk = Load(data, "grp/ch003.png");
    Picture folk2 = Load(data, "grp/ch005.png"), things = Load(data, "grp/ch010.png");
    Picture door = Load(data, "grp/ch011.png");
    for (int row = 0; row < 17; ++row)
        for (int col = 0; col < 28; ++col) {
            int v = 0x0001;                                 // grass
            if (row == 9 || col == 12) v = 0x0003;          // paths
            if ((col + row) % 11 == 0 && v == 1) v = 0x0006;  // flowers
            Tile(s, ground, v, col, row);
            if (row >= 13) Tile(s, water, row == 13 ? 0x0004 : 0x0000, col, row);
        }
    // A house: roof, wall with a window and a doorway.
    for (int col = 15; col < 21; ++col) {
        Tile(s, ground, 0x0300, col, 3);
        Tile(s, ground, 0x0300, col, 4);
        Tile(s, ground, 0x0302, col, 5);
        Tile(s, ground, col == 18 ? 0x0303 : col == 16 ? 0x0304 : 0x0201, col, 6);
        Tile(s, ground, col == 18 ? 0x0303 : 0x0201, col, 7);
    }
    for (int col : {3, 5, 7, 24}) {
        Tile(s, props, 0x0000, col, 5);
        Tile(s, upper, 0x0000, col, 4);
    }
    Tile(s, props, 0x0003, 10, 8);
    Tile(s, props, 0x0102, 22, 9);
    Person(s, ui, things, false, 14, 14, 10);   // a closed chest
    Person(s, ui, door, false, 14, 18, 7);      // a door on the house
    Person(s, ui, folk, false, 24, 9, 9);       // the man, facing left
    Person(s, ui, folk, true, 14, 10, 11);      // the woman, facing down
    Person(s, ui, folk2, true, 54, 20, 10);     // the innkeeper, facing right
    Person(s, ui, heroes, false, 14, 12, 9);    // the hero, facing down at rest
    Person(s, ui, heroes, false, 16, 13, 7);    // the hero again, a walk frame
    NineSlice(s, skin, 0, 100, 520, 1080, 180);
    NineSlice(s, skin, 160, 120, 540, 300, 20);
    std::string error;
    if (!media::WriteRgbPng(out, Screen::kW, Screen::kH, s.rgb, error)) return 1;
    return 0;
}

int Battle(const std::string& data, const std::string& out) {
    Screen s;
    Picture back = Load(data, "grp/bg01.png"), ui = Load(data, "grp/ui.png");
    Picture monsters = Load(data, "grp/mon0.png"), boss = Load(data, "grp/mon6.png");
    Picture effect = Load(data, "grp/effect.png");
    s.Draw(back, 0, 0, 432, 256, -8, 0, 1296, 768);
    const int partyX[5] = {741, 920, 825, 1004, 909}, partyY[5] = {18, 99, 180, 261, 342};
    const int heroes[5] = {40, 41, 42, 44, 43};
    const int cells[5][2] = {{0, 0}, {192, 80}, {320, 0}, {0, 160}, {64, 80}};
    for (int i = 0; i < 5; ++i) {
        Picture sheet = Load(data, "grp/btl" + std::to_string(heroes[i]) + ".png");
        s.Draw(ui, 0, 32, 64, 16, partyX[i], partyY[i] + 204, 192, 48, 0.5f);
        s.Draw(sheet, cells[i][0], cells[i][1], 64, 80, partyX[i], partyY[i], 192, 240);
    }
    // Formation layout 0: enemies 0..3 of the first group, Small cells 0..3.
    const int enemyX[4] = {231, 390, 135, 294}, enemyY[4] = {0, 81, 162, 243};
    const int cellU[4] = {0, 128, 0, 128}, cellV[4] = {0, 0, 80, 160};
    for (int e = 0; e < 4; ++e) {
        s.Draw(ui, 0, 32, 64, 16, enemyX[e], enemyY[e] + 3 * 64 + 12, 192, 48, 0.5f);
        s.Draw(monsters, cellU[e], cellV[e], 64, 80, enemyX[e], enemyY[e], 192, 240);
    }
    s.Draw(boss, 0, 0, 128, 160, 0, 330, 192, 240);  // the boss, at half its size
    s.Draw(ui, 64, 0, 16, 16, partyX[0] + 72, partyY[0], 48, 48);
    s.Draw(effect, 32 * 6, 0, 32, 32, 600, 300, 96, 96, 0.5f);
    std::string error;
    if (!media::WriteRgbPng(out, Screen::kW, Screen::kH, s.rgb, error)) return 1;
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::string(argv[1]) == "--field") return Field(argv[2], argv[3]);
    if (argc == 4 && std::string(argv[1]) == "--battle") return Battle(argv[2], argv[3]);
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s DATA_DIR OUT.png [SCALE] NAME...\n", argv[0]);
        return 2;
    }
    int first = 3, scale = 1;
    if (std::atoi(argv[3]) > 0) scale = std::atoi(argv[3]), first = 4;
    int labelW = 0, labelH = 0;
    if (first + 1 < argc && std::string(argv[first]) == "--cells") {
        std::sscanf(argv[first + 1], "%dx%d", &labelW, &labelH);
        first += 2;
    }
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
        if (labelW > 0 && labelH > 0) LabelCells(p, labelW, labelH);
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
