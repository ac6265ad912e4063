/*
 * Draws a node tree on the CPU. CollectFaces flattens the tree into lit triangles in the viewer's
 * space, Fit scales them to a grid finer than the picture, Rasterise keeps the nearest colour at
 * each grid point, and Average merges the points into pixels. The view is parallel, with x to the
 * right, y up and smaller z nearer, until Fit turns y downwards.
 */
#include "engine/render/Portrait.h"

#include <array>
#include <limits>

#include "engine/render/MeshRenderer.h"

namespace courier {
namespace {

constexpr int kSamples = 3;  ///< To a pixel, each way.
// Share of the grid left clear along each edge, so the model gets at most 94% of either direction.
constexpr float kMargin = 0.03f;
// Also marks a sample that no face has covered.
constexpr float kFar = std::numeric_limits<float>::max();
/// From above the viewer's left shoulder.
const Vec3 kToLamp = glm::normalize(Vec3(-0.45f, 0.75f, -0.5f));

// One colour serves the whole triangle. Fit rewrites x and y as grid positions, while z stays the
// viewer's depth.
struct Face {
    std::array<Vec3, 3> corners;  ///< In the viewer's space.
    Vec3 color;
};

struct Sample {
    float depth = kFar;
    Vec3 color{0};
};

Vec3 Lit(const Mesh::Vertex& corner, const Vec3& normal, const Material& material) {
    const Vec3 own = Vec3(corner.color & 255, corner.color >> 8 & 255, corner.color >> 16 & 255) / 255.0f;
    const Vec3 paint = own * Vec3(material.color.r, material.color.g, material.color.b);
    if (material.shading == Material::Shading::Unlit) return paint;
    // Blends from a cool shade to a warm light: the weight is 1.05 facing the lamp and 0.3 side
    // on. Results may exceed 1 and are cut off in Average.
    return paint * Lerp(Vec3(0.62f, 0.64f, 0.76f), Vec3(1.12f, 1.09f, 1.04f), 0.3f + 0.75f * glm::dot(normal, kToLamp));
}

void AddFaces(const Mesh& mesh, const Material& material, const Mat4& toViewer, std::vector<Face>& faces) {
    // The inverse transpose keeps normals square to their surfaces under uneven scaling;
    // Normalized then restores their length.
    const glm::mat3 toNormal = glm::transpose(glm::inverse(glm::mat3(toViewer)));
    for (size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const Mesh::Vertex& first = mesh.vertices[mesh.indices[i]];
        Face& face =
            faces.emplace_back(Face{.color = Lit(first, Normalized(toNormal * first.normal.Unpacked()), material)});
        for (size_t c = 0; c < 3; ++c)
            face.corners[c] = toViewer * Vec4(mesh.vertices[mesh.indices[i + c]].position, 1);
    }
}

void CollectFaces(const Node& node, const Mat4& toViewer, std::vector<Face>& faces) {
    for (const Component* component : node.Components()) {
        const auto* renderer = dynamic_cast<const MeshRenderer*>(component);
        // A renderer that starts at some distance is the far version of something, and would be
        // drawn on top of the near one.
        if (!renderer || !renderer->IsEnabled() || !renderer->mesh || renderer->nearestDistance > 0) continue;
        // A mesh with several materials adds its faces once for each, at equal depth; the first
        // one wins in Rasterise.
        for (const MaterialPtr& material : renderer->materials) {
            if (material && material->shading != Material::Shading::Outline)
                AddFaces(*renderer->mesh, *material, toViewer, faces);
        }
    }
    for (const Node* child : node.Children()) {
        if (!child->IsActive()) continue;
        // Only children contribute their local transforms, so the position, rotation and scale of
        // the model itself play no part.
        CollectFaces(*child, toViewer * Compose(child->LocalPosition(), child->LocalRotation(), child->LocalScale()),
                     faces);
    }
}

/// Moves the faces to the middle of a grid of that size, rows from the top, as large as they fit.
void Fit(std::vector<Face>& faces, Vec2 grid) {
    // Starts inside out, so that the first corner sets both ends.
    Rect extent{Vec2(kFar), Vec2(-kFar)};
    for (const Face& face : faces) {
        for (const Vec2 corner : face.corners) extent = {glm::min(extent.min, corner), glm::max(extent.max, corner)};
    }
    // The lower limit avoids dividing by zero for a model with no width or height. The smaller
    // ratio is used both ways to keep proportions: a 2 by 1 model in a 300 by 300 grid has room
    // for 141 and 282, and becomes 282 by 141.
    const Vec2 room = grid * (1 - 2 * kMargin) / glm::max(extent.Size(), 1e-6f);
    const Vec2 scale = Vec2(1, -1) * std::min(room.x, room.y);
    for (Face& face : faces) {
        for (Vec3& corner : face.corners)
            corner = Vec3((Vec2(corner) - extent.Center()) * scale + grid / 2.0f, corner.z);
    }
}

void Rasterise(const Face& face, Size2 grid, std::vector<Sample>& samples) {
    const auto& [a, b, c] = face.corners;
    const auto cross = [](Vec2 u, Vec2 v) { return u.x * v.y - u.y * v.x; };
    // Twice the signed area. Dividing by it cancels the sign below, so triangles of either winding
    // are drawn.
    const float area = cross(b - a, c - a);
    if (area == 0) return;
    const Size2 low = glm::max(Size2(glm::min(a, glm::min(b, c))), 0);
    const Size2 high = glm::min(Size2(glm::max(a, glm::max(b, c))), grid - 1);
    for (int y = low.y; y <= high.y; ++y) {
        for (int x = low.x; x <= high.x; ++x) {
            const Vec2 point = Vec2(x, y) + 0.5f - Vec2(a);
            // The weights of corners b and c at the sample's centre; a has the rest. Outside the
            // triangle at least one of the three is negative.
            const float toB = cross(point, c - a) / area, toC = cross(b - a, point) / area;
            if (toB < 0 || toC < 0 || toB + toC > 1) continue;
            const float depth = a.z + (b.z - a.z) * toB + (c.z - a.z) * toC;
            Sample& sample = samples[size_t(y * grid.x + x)];
            // Strictly nearer, so of two faces at the same depth the one collected first stays.
            if (depth < sample.depth) sample = {depth, face.color};
        }
    }
}

uint32_t Average(const std::vector<Sample>& samples, int gridWidth, Size2 pixel) {
    Vec4 sum(0);
    for (int i = 0; i < kSamples * kSamples; ++i) {
        const Size2 at = pixel * kSamples + Size2(i % kSamples, i / kSamples);
        const Sample& sample = samples[size_t(at.y * gridWidth + at.x)];
        // Bright samples are cut off before they are summed, or one could outweigh its neighbours
        // at an edge. Empty samples add neither colour nor alpha, so colour comes out multiplied
        // by coverage: 3 white samples of 9 give 1/3 in all four channels.
        if (sample.depth < kFar) sum += Vec4(glm::min(sample.color, 1.0f), 1);
    }
    sum /= kSamples * kSamples;
    return Color{sum.r, sum.g, sum.b, sum.a}.Packed();
}

}  // namespace

Sprite DrawPortrait(const Node& model, Size2 size, const Quat& view) {
    std::vector<Face> faces;
    // The view turns the viewer within the model's space, so its inverse, the conjugate for a unit
    // quaternion, brings the model in front of the viewer.
    CollectFaces(model, Compose(Vec3(0), glm::conjugate(view)), faces);
    const Size2 grid = size * kSamples;
    Fit(faces, grid);
    std::vector<Sample> samples(size_t(grid.x * grid.y));
    for (const Face& face : faces) Rasterise(face, grid, samples);

    auto portrait = std::make_shared<Bitmap>(size.x, size.y);
    for (int i = 0; i < size.x * size.y; ++i)
        portrait->pixels[size_t(i)] = Average(samples, grid.x, {i % size.x, i / size.x});
    return portrait;
}

}  // namespace courier
