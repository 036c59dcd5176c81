/*
 * Writes an RGBA picture as an 8-bit PNG: the size is checked, a table of row pointers into the
 * caller's pixels is built, and libpng writes from it without another copy of the picture.
 */
#include <png.h>

#include <cstdio>

#include "platform/GpuContext.h"

namespace platform {
namespace {

// Writes the rows with libpng; its errors come back through the jump buffer.
bool WriteRows(std::FILE* file, png_bytep const* rows, int width, int height) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    if (png == nullptr) return false;
    png_infop info = png_create_info_struct(png);
    // A libpng error in any call below jumps back here with a nonzero value, and both structs are
    // then freed.
    if (info == nullptr || setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
                 PNG_COLOR_TYPE_RGBA, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, const_cast<png_bytepp>(rows));
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

}  // namespace

bool WriteRgbaPng(const std::string& hostPath, const std::vector<uint8_t>& rgba, int width,
                  int height) {
    // The buffer must fit exactly: 2 x 3 pixels need 24 bytes. Widening before multiplying avoids
    // int overflow.
    if (width <= 0 || height <= 0 ||
        rgba.size() != static_cast<size_t>(width) * static_cast<size_t>(height) * 4) {
        return false;
    }
    std::vector<png_bytep> rows(static_cast<size_t>(height));
    for (int y = 0; y < height; ++y) {
        rows[static_cast<size_t>(y)] =
            const_cast<png_bytep>(&rgba[static_cast<size_t>(y) * static_cast<size_t>(width) * 4]);
    }
    std::FILE* file = std::fopen(hostPath.c_str(), "wb");
    if (file == nullptr) return false;
    const bool ok = WriteRows(file, rows.data(), width, height);
    // Closing comes first so that it happens even after a failed write; an error while flushing
    // also makes the result false.
    return std::fclose(file) == 0 && ok;
}

}  // namespace platform
