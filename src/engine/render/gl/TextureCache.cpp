#include "engine/render/gl/TextureCache.h"

namespace courier::gl {
namespace {

bool IsLargeAndOpaque(const Bitmap& bitmap) {
    return bitmap.pixels.size() > 1'000'000 &&
           std::ranges::all_of(bitmap.pixels, [](uint32_t pixel) { return pixel >> 24 == 255; });
}

}  // namespace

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
    glTexImage2D(GL_TEXTURE_2D, 0, format, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, sprite->pixels.data());
    glGenerateMipmap(GL_TEXTURE_2D);
}

void TextureCache::DropUnused() {
    std::erase_if(entries_, [](const auto& entry) { return entry.first.expired(); });
}

}  // namespace courier::gl
