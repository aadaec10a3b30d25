/*
 * Keeps a vertex buffer, an index buffer and the vertex array that remembers how to read them. The
 * constructor records the layout once, after which Fill can replace the contents and Draw needs
 * only the array.
 */
#include "engine/render/gl/gl_triangles.h"

namespace Kerbside {
namespace {

// The library takes offsets into a buffer as pointers.
const void* AsPointer(size_t offset) {
  return reinterpret_cast<const void*>(offset);  // NOLINT(performance-no-int-to-ptr)
}

}  // namespace

GlTriangles::GlTriangles(size_t vertexSize, std::initializer_list<Attribute> attributes) {
  glBindVertexArray(_array);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  // The array records this binding, so it must already be bound.
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, _indices);
  GLuint location = 0;
  for (const auto& [count, type, offset] : attributes) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalized: an unsigned byte of 255 arrives as 1.
    glVertexAttribPointer(location++, count, type, type != GL_FLOAT,
                          static_cast<GLsizei>(vertexSize), AsPointer(offset));
  }
}

void GlTriangles::Fill(std::span<const std::byte> vertices, std::span<const uint32_t> indices,
                       GLenum usage) {
  // Without this, the indices would go into the buffer of whichever array was bound last.
  glBindVertexArray(_array);
  glBindBuffer(GL_ARRAY_BUFFER, _vertices);
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size()), vertices.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size_bytes()),
               indices.data(), usage);
}

void GlTriangles::Draw(size_t firstIndex, size_t indexCount) const {
  glBindVertexArray(_array);
  // The offset is in bytes: first index 6 becomes 24.
  glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(indexCount), GL_UNSIGNED_INT,
                 AsPointer(firstIndex * sizeof(uint32_t)));
}

}  // namespace Kerbside
