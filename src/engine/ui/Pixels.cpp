/*
 * Resizes a bitmap by giving each new pixel a weighted mean of the source pixels around its place.
 * The mean is taken of premultiplied colours, so clear pixels do not tint the edges.
 */
#include "engine/ui/Pixels.h"

namespace courier {

Bitmap Resampled(const Bitmap& source, Size2 size) {
    Bitmap result(std::max(size.x, 1), std::max(size.y, 1));
    const Vec2 step = source.Size() / result.Size();
    const Vec2 reach = glm::max(step, Vec2(1));  // A tent filter, never narrower than a source pixel.
    uint32_t* pixel = result.pixels.data();
    for (int y = 0; y < result.height; ++y) {
        for (int x = 0; x < result.width; ++x) {
            // Maps pixel centre to pixel centre. Halving a width of 4 puts pixel 0 at 0.5, midway
            // between source pixels 0 and 1; with a reach of 2, pixels 0, 1 and 2 weigh 0.75, 0.75
            // and 0.25.
            const Vec2 center = (Vec2(x, y) + 0.5f) * step - 0.5f;
            const Size2 first = glm::max(Size2(glm::ceil(center - reach)), Size2(0));
            const Size2 last = glm::min(Size2(center + reach), Size2(source.Size()) - 1);
            Vec4 sum(0);
            float total = 0;
            for (int v = first.y; v <= last.y; ++v) {
                for (int u = first.x; u <= last.x; ++u) {
                    const Vec2 weights = 1.0f - glm::abs(Vec2(u, v) - center) / reach;
                    sum += UnpackPixel(source.pixels[size_t(v * source.width + u)]) * weights.x * weights.y;
                    // At the borders part of the tent falls outside the source, so the sum is
                    // divided by the weights actually used; otherwise the edges would fade.
                    total += weights.x * weights.y;
                }
            }
            *pixel++ = total > 0 ? PackPixel(sum / total) : 0;
        }
    }
    return result;
}

}  // namespace courier
