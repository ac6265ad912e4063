/*
 * Streams corners and triangle indices to the graphics context and counts what is drawn. The
 * constructor records the attribute layout and the index buffer in one vertex array, which Draw
 * binds again before it uploads indices. Corners stay until the next Fill that isn't empty, so one
 * Fill can serve several Draws.
 */
#include "engine/render/gl/TriangleBuffer.h"

#include <array>

namespace courier::gl {
namespace {

void DeclareAttribute(GLuint location, GLint count, GLenum type, size_t offset) {
    glEnableVertexAttribArray(location);
    glVertexAttribPointer(location, count, type, type != GL_FLOAT, sizeof(Vertex), reinterpret_cast<void*>(offset));
}

}  // namespace

TriangleBuffer::TriangleBuffer(Renderer::Statistics& statistics) : statistics_(statistics) {
    glBindVertexArray(layout_);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, indices_);
    // Attribute pointers refer to the array buffer bound when they are set. Fill binds vertices_,
    // but only for a span that isn't empty, hence the one blank corner.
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

void TriangleBuffer::Draw(std::span<const uint32_t> indices, int copies) const {
    if (indices.empty()) return;
    glBindVertexArray(layout_);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(indices.size_bytes()), indices.data(), GL_STREAM_DRAW);
    glDrawElementsInstanced(GL_TRIANGLES, GLsizei(indices.size()), GL_UNSIGNED_INT, nullptr, copies);
    ++statistics_.drawCalls;
    statistics_.triangles += int(indices.size() / 3) * copies;
}

FullScreen::FullScreen(Renderer::Statistics& statistics) : triangle_(statistics) {
    // A uv of 0 lands at -1 and a uv of 2 at 3, so the visible range from -1 to 1 gets uv from 0
    // to 1.
    const auto corner = [](Vec2 uv) { return Vertex{.position = Vec3(uv * 2.0f - 1.0f, 1), .uv = uv}; };
    triangle_.Fill(std::array{corner({0, 0}), corner({0, 2}), corner({2, 0})});
}

void FullScreen::Draw() const {
    triangle_.Draw(std::array{0u, 1u, 2u});
}

}  // namespace courier::gl
