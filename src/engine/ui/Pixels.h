#pragma once

#include "engine/render/Bitmap.h"

namespace courier {

/// A bitmap's pixel as premultiplied red, green, blue and alpha in 0..1, and back.
inline Vec4 UnpackPixel(uint32_t pixel) {
    return Vec4(pixel & 255, pixel >> 8 & 255, pixel >> 16 & 255, pixel >> 24) / 255.0f;
}

inline uint32_t PackPixel(const Vec4& color) {
    const glm::uvec4 bytes(glm::clamp(color, 0.0f, 1.0f) * 255.0f + 0.5f);
    return bytes.r | bytes.g << 8 | bytes.b << 16 | bytes.a << 24;
}

/// A smooth copy at another size.
Bitmap Resampled(const Bitmap& source, Size2 size);

}  // namespace courier
