// A fixed hash for texture speckles: the same picture on every run.
#pragma once
#include <cstdint>

namespace media {

inline uint32_t Hash(int x, int y, int seed) {
    uint32_t h = static_cast<uint32_t>(x) * 374761393u + static_cast<uint32_t>(y) * 668265263u +
                 static_cast<uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}

// A value in [0, 1).
inline float Noise(int x, int y, int seed) { return (Hash(x, y, seed) & 0xFFFF) / 65536.0f; }

}  // namespace media
