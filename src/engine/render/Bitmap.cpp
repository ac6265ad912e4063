/*
 * Converts premultiplied pixels to straight alpha and encodes them as a PNG, on a copy that leaves
 * the bitmap as it was.
 */
#include "engine/render/Bitmap.h"

#include <fmt/core.h>
#include <stb_image_write.h>

#include <fstream>
#include <stdexcept>

namespace courier {

uint32_t WithStraightAlpha(uint32_t pixel) {
    const uint32_t alpha = pixel >> 24;
    // Alpha 0 would divide by zero, and 255 changes nothing.
    if (alpha == 0 || alpha == 255) return pixel;
    // A channel of 64 at alpha 128 becomes 127. The cap keeps a channel brighter than its alpha
    // from spilling into the next one.
    const auto channel = [&](int shift) { return std::min((pixel >> shift & 255) * 255 / alpha, 255u) << shift; };
    return channel(0) | channel(8) | channel(16) | alpha << 24;
}

void SavePng(const Bitmap& bitmap, const std::string& path) {
    std::vector<uint32_t> pixels(bitmap.pixels.size());
    std::ranges::transform(bitmap.pixels, pixels.begin(), WithStraightAlpha);

    // Written through a stream of our own, because the encoder's file output does not notice a full disk.
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    const bool encoded = file && !pixels.empty() &&
                         stbi_write_png_to_func(write, &file, bitmap.width, bitmap.height, 4, pixels.data(), 0);
    // Flushing brings out a failed write of buffered bytes while it can still be thrown.
    if (!encoded || !file.flush()) throw std::runtime_error(fmt::format("Cannot write the picture {}", path));
}

}  // namespace courier
