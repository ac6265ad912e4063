#include "engine/render/gl/TextureCache.h"

namespace courier::gl {
namespace {

bool IsLargeAndOpaque(const Bitmap& bitmap) {
    return bitmap.pixels.size() > 1'000'000 &&
           std::ranges::all_of(bitmap.pixels, [](uint32_t pixel) { return pixel >> 24 == 255; });
}

/// Each pixel is the mean of four.
Bitmap Halved(const Bitmap& bitmap) {
    Bitmap half(std::max(bitmap.width / 2, 1), std::max(bitmap.height / 2, 1));
    const int right = bitmap.width > 1 ? 1 : 0, down = bitmap.height > 1 ? bitmap.width : 0;
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const uint32_t* corner = &bitmap.pixels[2 * (y * down + x * right)];
            // Two channels at a time, with room between them for the carry.
            constexpr uint32_t kPair = 0x00FF00FF, kRounding = 0x00020002;
            uint32_t even = kRounding, odd = kRounding;
            for (const int offset : {0, right, down, down + right}) {
                even += corner[offset] & kPair;
                odd += corner[offset] >> 8 & kPair;
            }
            half.pixels[y * half.width + x] = (even >> 2 & kPair) | (odd >> 2 & kPair) << 8;
        }
    }
    return half;
}

/// The smaller levels are made here: a software driver would interrupt the frame to draw each of them.
void Upload(const Bitmap& bitmap, GLint format, int level = 0) {
    glTexImage2D(GL_TEXTURE_2D, level, format, bitmap.width, bitmap.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 bitmap.pixels.data());
    if (bitmap.pixels.size() > 1) Upload(Halved(bitmap), format, level + 1);
}

}  // namespace

TextureCache::TextureCache(bool inSoftware) : inSoftware_(inSoftware) {
    glGetIntegerv(GL_MAX_TEXTURE_SIZE, &largestSide_);
}

void TextureCache::Bind(const Sprite& sprite, Sampling sampling) {
    Entry& entry = entries_[sprite];
    gl::Bind(Unit::Picture, entry.texture);
    SetWrap(sampling.wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.filter);
    const Size2 size(sprite->width, sprite->height);
    if (entry.size == size && entry.version == sprite->version) return;

    entry.size = size;
    entry.version = sprite->version;
    const GLint format = inSoftware_ && IsLargeAndOpaque(*sprite) ? GL_RGB5_A1 : GL_RGBA8;
    // A large screen's signs may be more than a driver takes; it gets them as sharp as it can.
    if (std::max(size.x, size.y) <= largestSide_) return Upload(*sprite, format);
    Bitmap fitting = Halved(*sprite);
    while (std::max(fitting.width, fitting.height) > largestSide_) fitting = Halved(fitting);
    Upload(fitting, format);
}

void TextureCache::DropUnused() {
    std::erase_if(entries_, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace courier::gl
