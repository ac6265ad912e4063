#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace courier {

/// Pixels in memory: bytes R, G, B, A with alpha premultiplied, rows from the top. Texture coordinates have (0, 0)
/// at the top left.
struct Bitmap {
    int width = 0, height = 0;
    std::vector<uint32_t> pixels;
    uint32_t version = 0;  ///< Raised after a change, so that the renderer uploads it again.

    Bitmap() = default;
    Bitmap(int w, int h, uint32_t fill = 0) : width(w), height(h), pixels(size_t(w) * size_t(h), fill) {}

    Vec2 Size() const { return {width, height}; }
};

/// A picture that images and materials share.
using Sprite = std::shared_ptr<const Bitmap>;

/// A pixel of a Bitmap with its colour no longer multiplied by its alpha, as files and the window system want it.
uint32_t WithStraightAlpha(uint32_t pixel);

/// Throws std::runtime_error if the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::string& path);

}  // namespace courier
