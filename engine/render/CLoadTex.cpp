#include "engine/render/CLoadTex.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/Game.h"
#include "engine/render/CDx_Gr.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"

namespace {

constexpr int kPictureSize = 512;

constexpr char16_t kNotFound[] = u"ファイルが見つかりません";
constexpr char16_t kCannotCreate[] = u"PNG構造体を作成出来ません";
constexpr char16_t kCannotInitialise[] = u"PNG構造体を初期化出来ません";
constexpr char16_t kTooManyColours[] = u"色数が多すぎます";
constexpr char16_t kUnsupportedType[] = u"このパレットタイプには対応していません";
// A picture that does not fit the 512x512 bitmap, and a file libpng cannot read through.
constexpr char16_t kTooLarge[] = u"画像が大きすぎます";
constexpr char16_t kDamaged[] = u"PNGファイルが壊れています";

// The last failure shown: a picture that keeps failing (a step run again every frame)
// shows its box once, until it loads.
std::u16string g_shownFailure;

void ReportFailure(std::u16string_view path, std::u16string_view reason) {
    std::u16string text(path);
    text += u' ';
    text += reason;
    if (text == g_shownFailure) return;
    g_shownFailure = text;
    platform::ShowMessageBox(text, u"Message");
}

void ForgetFailure(std::u16string_view path) {
    if (g_shownFailure.size() > path.size() &&
        std::u16string_view(g_shownFailure).substr(0, path.size()) == path &&
        g_shownFailure[path.size()] == u' ') {
        g_shownFailure.clear();
    }
}

// libpng's errors come back through the jump buffer, without output.
void OnPngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void OnPngWarning(png_structp, png_const_charp) {}

struct PngHeader {
    png_uint_32 width;
    png_uint_32 height;
    int bitDepth;
    int colourType;
};

// Reads up to the image data. False when libpng finds the file damaged.
bool ReadHeader(png_structp png, png_infop info, std::FILE* file, PngHeader* header) {
    if (setjmp(png_jmpbuf(png))) return false;
    png_init_io(png, file);
    png_read_info(png, info);
    png_get_IHDR(png, info, &header->width, &header->height, &header->bitDepth, &header->colourType,
                 nullptr, nullptr, nullptr);
    return true;
}

// Reads the whole image into the rows and the end of the image.
bool ReadImage(png_structp png, png_infop info, png_bytepp rows, bool expand) {
    if (setjmp(png_jmpbuf(png))) return false;
    if (expand) png_set_packing(png);
    png_set_interlace_handling(png);  // interlaced files come out as whole rows too
    png_read_update_info(png, info);
    png_read_image(png, rows);
    png_read_end(png, nullptr);
    return true;
}

// The picture's palette as the bitmap's colour table.
void CopyPalette(png_structp png, png_infop info, platform::DibSection& dib) {
    png_colorp palette = nullptr;
    int count = 0;
    if (png_get_PLTE(png, info, &palette, &count) == 0) return;
    for (int i = 0; i < count && i < 256; ++i) {
        dib.colourTable[i] = {palette[i].blue, palette[i].green, palette[i].red, 0};
    }
}

// Places the picture rows top-left in the bitmap (rows bottom-up); RGB becomes BGR.
void CopyRows(const std::vector<std::vector<uint8_t>>& rows, int bytesPerPixel,
              platform::DibSection& dib) {
    for (size_t i = 0; i < rows.size(); ++i) {
        uint8_t* out = dib.RowFromTop(static_cast<int32_t>(i));
        const std::vector<uint8_t>& row = rows[i];
        for (size_t x = 0; x + static_cast<size_t>(bytesPerPixel) <= row.size();
             x += static_cast<size_t>(bytesPerPixel)) {
            if (bytesPerPixel == 3) {
                out[x] = row[x + 2], out[x + 1] = row[x + 1], out[x + 2] = row[x];
            } else {
                out[x] = row[x];
            }
        }
    }
}

// Decodes an opened file into a 512x512 bitmap. The reason of a failure, or null.
const char16_t* Decode(std::FILE* file, platform::DibSection& dib) {
    png_structp png =
        png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, OnPngError, OnPngWarning);
    if (png == nullptr) return kCannotCreate;
    png_infop info = png_create_info_struct(png);
    if (info == nullptr) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return kCannotInitialise;
    }
    const char16_t* reason = nullptr;
    PngHeader header{};
    int bitsPerPixel = 8;
    if (!ReadHeader(png, info, file, &header)) {
        reason = kDamaged;
    } else if (header.bitDepth > 8) {
        reason = kTooManyColours;
    } else if (header.colourType == PNG_COLOR_TYPE_PALETTE) {
        CopyPalette(png, info, dib);
    } else if (header.colourType == PNG_COLOR_TYPE_RGB) {
        bitsPerPixel = 24;
    } else {
        reason = kUnsupportedType;
    }
    if (reason == nullptr && (header.width > kPictureSize || header.height > kPictureSize)) {
        reason = kTooLarge;
    }
    if (reason == nullptr) {
        const size_t rowBytes = static_cast<size_t>(bitsPerPixel / 8) * header.width;
        std::vector<std::vector<uint8_t>> rows(header.height, std::vector<uint8_t>(rowBytes));
        std::vector<png_bytep> rowTable(header.height);
        for (size_t i = 0; i < rows.size(); ++i) rowTable[i] = rows[i].data();
        dib.Allocate(kPictureSize, kPictureSize, static_cast<uint16_t>(bitsPerPixel));
        if (ReadImage(png, info, rowTable.data(), header.bitDepth < 8)) {
            CopyRows(rows, bitsPerPixel / 8, dib);
        } else {
            reason = kDamaged;
        }
    }
    png_destroy_read_struct(&png, &info, nullptr);
    return reason;
}

}  // namespace

CLoadTex::CLoadTex() : renderer_(g_game != nullptr ? g_game->graphics : nullptr), bitDepth_(16) {}

bool CLoadTex::DecodePng(std::u16string_view path, platform::DibSection& dib) {
    std::FILE* file = platform::OpenStream(path, "rb");
    if (file == nullptr) {
        ReportFailure(path, kNotFound);
        return false;
    }
    const char16_t* reason = Decode(file, dib);
    std::fclose(file);
    if (reason != nullptr) {
        ReportFailure(path, reason);
        return false;
    }
    ForgetFailure(path);
    return true;
}

bool CLoadTex::LoadPng(int slot, std::u16string_view path) {
    platform::DibSection dib;
    if (!DecodePng(path, dib)) return false;
    // The maker's own result is not looked at: a texture it cannot make leaves the slot.
    if (renderer_ == nullptr) return true;
    if (bitDepth_ == 16) {
        renderer_->CreateTexture5551FromIndexed(slot, &dib);
    } else {
        renderer_->CreateTextureRgbaFromIndexed(slot, &dib);
    }
    return true;
}
