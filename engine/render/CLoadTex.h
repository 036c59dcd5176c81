// CLoadTex: a PNG palette picture into a texture slot, through a 512x512 staging bitmap.
#pragma once
#include <string_view>

#include "platform/Dib.h"

class CDx_Gr;

class CLoadTex {
public:
    // The renderer of g_game; bit depth 16 (B5G5R5A1 textures).
    CLoadTex();
    virtual ~CLoadTex() = default;

    // Decodes the file into the slot. False after a message box ("%s %s": the path and
    // the reason). Decodes the file on every call: call once per changed name.
    bool LoadPng(int slot, std::u16string_view path);
    // The decoding half of LoadPng: the picture in a 512x512 bitmap with its palette as
    // colour table, or false after the message box.
    bool DecodePng(std::u16string_view path, platform::DibSection& dib);

private:
    CDx_Gr* renderer_;
    int bitDepth_;
};
