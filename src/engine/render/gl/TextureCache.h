#pragma once

#include <array>
#include <map>

#include "engine/render/Bitmap.h"
#include "engine/render/gl/Objects.h"

namespace courier::gl {

/// Keeps a texture for each sprite that has been drawn, for as long as the sprite lives.
class TextureCache {
public:
    struct Sampling {
        GLint wrap, filter;
    };

    /// A software driver keeps textures in the game's own memory, so there the largest get half the bits.
    explicit TextureCache(bool inSoftware);

    /// Uploads the sprite if it is new or has changed, and makes it the shaders' `picture`.
    void Bind(const Sprite& sprite, Sampling sampling);
    void DropUnused();

    /// White sprites of each shape that software drivers build separate code for: either side a power of two or not.
    const std::array<Sprite, 4>& RehearsalSprites() const { return rehearsalSprites_; }

private:
    struct Entry {
        Texture texture;
        Size2 size{0};
        uint32_t version = 0;
    };

    static Sprite White(int width, int height) { return std::make_shared<Bitmap>(width, height, ~0u); }

    const bool inSoftware_;
    int largestSide_ = 2048;  ///< Of a texture, as the driver allows.
    std::map<std::weak_ptr<const Bitmap>, Entry, std::owner_less<>> entries_;
    std::array<Sprite, 4> rehearsalSprites_{White(8, 8), White(8, 6), White(6, 8), White(6, 6)};
};

}  // namespace courier::gl
