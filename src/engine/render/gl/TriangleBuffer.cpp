#include "engine/render/gl/TriangleBuffer.h"

#include <array>

namespace courier::gl {
namespace {

uint32_t Tinted(uint32_t packed, Color tint) {
    const auto channel = [&](int shift) { return float(packed >> shift & 255) / 255; };
    return (Color{channel(0), channel(8), channel(16), channel(24)} * tint).Packed();
}

void DeclareAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

uint32_t AppendVertices(std::vector<Vertex>& vertices, const Mesh& mesh, const Mat4& toWorld,
                        const Material& material) {
    const auto first = uint32_t(vertices.size());
    const glm::mat3 toNormal = glm::transpose(glm::inverse(glm::mat3(toWorld)));
    const int lit = material.shading == Material::Shading::Lit ? 127 : 0;
    const bool tinted = material.color != kWhite;
    Vec3 faceNormal(0);
    glm::i8vec4 packedNormal(0, 0, 0, lit);
    for (const Mesh::Vertex& vertex : mesh.vertices) {
        if (vertex.normal != faceNormal) {
            faceNormal = vertex.normal;
            packedNormal = glm::i8vec4(Normalized(toNormal * faceNormal) * 127.4f, lit);
        }
        vertices.push_back({toWorld * Vec4(vertex.position, 1),
                            tinted ? Tinted(vertex.color, material.color) : vertex.color, vertex.uv, packedNormal});
    }
    return first;
}

TriangleBuffer::TriangleBuffer(Renderer::Statistics& statistics) : statistics_(statistics) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    Fill(std::array<Vertex, 1>{});
    DeclareAttribute(0, 3, GL_FLOAT, offsetof(Vertex, position));
    DeclareAttribute(1, 4, GL_UNSIGNED_BYTE, offsetof(Vertex, color));
    DeclareAttribute(2, 2, GL_FLOAT, offsetof(Vertex, uv));
    DeclareAttribute(3, 4, GL_BYTE, offsetof(Vertex, normal));
}

void TriangleBuffer::Fill(std::span<const Vertex> vertices) {
    if (vertices.empty()) return;
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(vertices.size_bytes()), vertices.data(), GL_STREAM_DRAW);
}

void TriangleBuffer::Reserve(size_t count) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(std::max<size_t>(count, 1) * sizeof(Vertex)), nullptr, GL_STATIC_DRAW);
}

void TriangleBuffer::Write(size_t first, std::span<const Vertex> vertices) {
    glBindBuffer(GL_ARRAY_BUFFER, vertices_);
    glBufferSubData(GL_ARRAY_BUFFER, GLintptr(first * sizeof(Vertex)), GLsizeiptr(vertices.size_bytes()),
                    vertices.data());
}

void TriangleBuffer::Draw(std::span<const uint32_t> indices, int copies) const {
    if (indices.empty()) return;
    glBindVertexArray(layout_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr, copies);
    ++statistics_.drawCalls;
    statistics_.triangles += int(indices.size() / 3) * copies;
}

FullScreen::FullScreen(Renderer::Statistics& statistics) : triangle_(statistics) {
    const auto corner = [](Vec2 uv) { return Vertex{.position = Vec3(uv * 2.0f - 1.0f, 1), .uv = uv}; };
    triangle_.Fill(std::array{corner({0, 0}), corner({0, 2}), corner({2, 0})});
}

void FullScreen::Draw() const {
    triangle_.Draw(std::array{0u, 1u, 2u});
}

}  // namespace courier::gl
