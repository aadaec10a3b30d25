#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>

#include "engine/render/gl/gl_object.h"

namespace Kerbside {

// Vertices and indices on the graphics device.
class GlTriangles {
 public:
  // Floats, or bytes that count from 0 to 1. Their order gives their locations in the shader.
  struct Attribute {
    GLint Count;
    GLenum Type;
    size_t Offset;
  };

  GlTriangles(size_t vertexSize, std::initializer_list<Attribute> attributes);

  void Fill(std::span<const std::byte> vertices, std::span<const uint32_t> indices, GLenum usage);
  void Draw(size_t firstIndex, size_t indexCount) const;

 private:
  GlVertexArray _array;
  GlBuffer _vertices;
  GlBuffer _indices;
};

}  // namespace Kerbside
