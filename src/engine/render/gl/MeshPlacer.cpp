/*
 * Turns mesh corners into world-space vertices appended to a shared list, and writes their
 * positions in that list as indices. Triangles are tested in the mesh's own space, so those facing
 * away cost no placing.
 */
#include "engine/render/gl/MeshPlacer.h"

namespace courier::gl {
namespace {

uint32_t Tinted(uint32_t packed, Color tint) {
    const auto channel = [&](int shift) { return float(packed >> shift & 255) / 255; };
    return (Color{channel(0), channel(8), channel(16), channel(24)} * tint).Packed();
}

}  // namespace

// The inverse serves twice: it takes targets into mesh space and, transposed, takes normals out of
// it.
MeshPlacer::MeshPlacer(const Mesh& mesh, const Mat4& toWorld, const Material& material, std::vector<Vertex>& vertices)
    : mesh_(mesh),
      toWorld_(toWorld),
      toLocal_(glm::inverse(glm::mat3(toWorld))),
      tint_(material.color),
      isTinted_(tint_ != kWhite),
      isInPlace_(toWorld == Mat4(1)),
      vertices_(vertices),
      lit_(material.shading == Material::Shading::Lit ? 127 : 0) {}

void MeshPlacer::AddAll(Indices& indices) {
    for (const uint32_t corner : mesh_.indices) indices.push_back(Place(corner));
}

void MeshPlacer::AddFacing(const Vec4& target, Indices& indices) {
    const Vec4 localTarget = ToLocal(target);
    for (uint32_t triangle = 0; triangle < mesh_.indices.size(); triangle += 3) {
        if (Faces(triangle, localTarget)) Add(triangle, indices);
    }
}

uint32_t MeshPlacer::Append(uint32_t index) {
    const Mesh::Vertex& corner = mesh_.vertices[index];
    // Neighbouring corners often share a normal, so the last one placed is kept. Multiplying from
    // the left applies the inverse transpose, which keeps normals upright under uneven scaling:
    // with x doubled, (1,1,0) turns towards (0.5,1,0).
    if (!isInPlace_ && corner.normal != faceNormal_) {
        faceNormal_ = corner.normal;
        placedNormal_ = Normalized(faceNormal_.Unpacked() * toLocal_);
    }
    Vertex& vertex = vertices_.emplace_back();
    vertex.position = isInPlace_ ? corner.position : toWorld_ * Vec4(corner.position, 1);
    vertex.color = isTinted_ ? Tinted(corner.color, tint_) : corner.color;
    // A mesh may have fewer uvs than vertices.
    if (index < mesh_.uvs.size()) vertex.uv = mesh_.uvs[index];
    vertex.normal = isInPlace_ ? corner.normal : placedNormal_;
    vertex.lit = lit_;
    return uint32_t(vertices_.size() - 1);
}

}  // namespace courier::gl
