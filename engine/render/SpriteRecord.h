// SpriteRecord: one 2D draw request handed to CDx_Gr::DrawSprite; BlendMode.
#pragma once
#include <cstdint>

enum class BlendMode : int32_t { Normal = 0, Overlay = 1 };  // other values: plain alpha

// 23 fields of 32 bits; callers zero it, fill it and pass its address.
struct SpriteRecord {
    int32_t x;      // destination left, logical pixels
    int32_t y;      // destination top
    int32_t depth;  // not read by the renderer
    int32_t width;  // destination size
    int32_t height;
    int32_t srcX;  // source rectangle in texels
    int32_t srcY;
    int32_t srcWidth;
    int32_t srcHeight;
    int32_t reserved1[2];
    float scaleX;  // scale about the pivot (1.0 none)
    float scaleY;
    int32_t flip;  // 0 none, 1 horizontal, 2 vertical, 3 both; others as 0
    float pivotX;  // pivot offset from (x, y)
    float pivotY;
    int32_t reserved2;
    int32_t rotX;  // 8-bit angles: about the x axis (last), y axis, screen plane (first)
    int32_t rotY;
    int32_t rotZ;
    int32_t blendMode;  // BlendMode
    uint32_t colour;    // ARGB; all bits set is untinted and opaque
    int32_t textureSlot;
};
static_assert(sizeof(SpriteRecord) == 23 * 4);
