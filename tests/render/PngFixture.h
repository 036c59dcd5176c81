// PNG files written with libpng for the loader's tests.
#pragma once
#include <png.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

// Writes a width x height PNG of the colour type and bit depth; value(x, y) is the
// sample of each channel (palette index, grey level). False when it cannot be written.
template <typename Value>
bool WriteTestPng(const std::filesystem::path& path, int width, int height, int colourType,
                  int bitDepth, int paletteSize, Value value, bool interlaced = false) {
    std::FILE* file = std::fopen(path.string().c_str(), "wb");
    if (file == nullptr) return false;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    // libpng reports an error by jumping back to this setjmp, which then returns non-zero. A later
    // png call that fails therefore ends here, where the write struct and the file are released.
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        std::fclose(file);
        return false;
    }
    png_init_io(png, file);
    png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height),
                 bitDepth, colourType, interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE,
                 PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    std::vector<png_color> palette(static_cast<size_t>(paletteSize));
    for (int i = 0; i < paletteSize; ++i) {
        // Entry 0 is (15, 255, 0) and entry 1 is (31, 247, 5), so neighbouring indices differ in
        // all three channels. The casts wrap larger values: red for entry 16 is 271, stored as 15.
        palette[static_cast<size_t>(i)] = {static_cast<png_byte>(i * 16 + 15),
                                           static_cast<png_byte>(255 - i * 8),
                                           static_cast<png_byte>(i * 5)};
    }
    if (colourType == PNG_COLOR_TYPE_PALETTE) png_set_PLTE(png, info, palette.data(), paletteSize);
    png_write_info(png, info);
    const int channels = colourType == PNG_COLOR_TYPE_RGB          ? 3
                         : colourType == PNG_COLOR_TYPE_RGB_ALPHA  ? 4
                         : colourType == PNG_COLOR_TYPE_GRAY_ALPHA ? 2
                                                                   : 1;
    // row holds one byte per sample even at 1, 2 or 4 bits. With packing on, libpng squeezes the
    // samples together; without it the row would be read as already packed.
    if (bitDepth < 8) png_set_packing(png);
    const int passes = interlaced ? png_set_interlace_handling(png) : 1;
    const int bytesPerSample = bitDepth == 16 ? 2 : 1;
    std::vector<png_byte> row(static_cast<size_t>(width * channels * bytesPerSample));
    // An interlaced picture is sent whole once per pass, and libpng picks the pixels that pass
    // needs. With Adam7's seven passes an 8-row picture takes 56 rows, and row 8 is y = 0 again.
    for (int line = 0; line < height * passes; ++line) {
        const int y = line % height;
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < channels; ++c) {
                const size_t at = static_cast<size_t>((x * channels + c) * bytesPerSample);
                row[at] = static_cast<png_byte>(value(x, y));
                // PNG stores 16-bit samples high byte first, so the value 5 becomes 0x0500.
                if (bytesPerSample == 2) row[at + 1] = 0;
            }
        }
        png_write_row(png, row.data());
    }
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Closing flushes buffered bytes, so a write error can still surface here.
    return std::fclose(file) == 0;
}
