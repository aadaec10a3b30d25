#include "engine/render/gl/gl_resources.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace Kerbside {
namespace {

void SendLevel(int level, PixelSize size, std::span<const PackedColor> pixels) {
  glTexImage2D(GL_TEXTURE_2D, level, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
               pixels.data());
}

bool IsPowerOfTwo(int side) { return (side & (side - 1)) == 0; }

// Each level averages the one above, rounding as the software renderer does, pair by pair. Made
// here, since that renderer would compile a shader for it in every run, which takes a tenth of a
// second at the start. Other sizes are left to the graphics library.
void SendWithSmallerLevels(const Texture& texture) {
  PixelSize size = texture.Size();
  SendLevel(0, size, texture.Pixels());
  if (!IsPowerOfTwo(size.x) || !IsPowerOfTwo(size.y)) return glGenerateMipmap(GL_TEXTURE_2D);
  std::vector<PackedColor> above(texture.Pixels().begin(), texture.Pixels().end());
  std::vector<PackedColor> level;
  for (int number = 1; size != PixelSize(1); ++number) {
    const PixelSize smaller = glm::max(size / 2, 1);
    level.resize(static_cast<size_t>(smaller.x) * smaller.y);
    for (int y = 0; y < smaller.y; ++y) {
      // A side that is already 1 takes the same texel twice.
      const int low = std::min(2 * y, size.y - 1) * size.x;
      const int high = std::min(2 * y + 1, size.y - 1) * size.x;
      for (int x = 0; x < smaller.x; ++x) {
        const int left = std::min(2 * x, size.x - 1);
        const int right = std::min(2 * x + 1, size.x - 1);
        const auto half = [](glm::uvec4 a, glm::uvec4 b) { return (a + b + 1u) >> 1u; };
        const glm::uvec4 bottom = half(above[low + left], above[low + right]);
        const glm::uvec4 top = half(above[high + left], above[high + right]);
        level[static_cast<size_t>(y) * smaller.x + x] = PackedColor(half(bottom, top));
      }
    }
    SendLevel(number, smaller, level);
    std::swap(above, level);
    size = smaller;
  }
}

}  // namespace

GlResources::MeshCopy::MeshCopy()
    : Triangles(sizeof(Vertex), {{3, GL_FLOAT, offsetof(Vertex, Position)},
                                 {4, GL_BYTE, offsetof(Vertex, Normal)},
                                 {2, GL_FLOAT, offsetof(Vertex, Uv)},
                                 {4, GL_UNSIGNED_BYTE, offsetof(Vertex, Paint)},
                                 {4, GL_UNSIGNED_BYTE, offsetof(Vertex, Glow)}}) {}

void GlResources::Draw(const Mesh& mesh) {
  MeshCopy& copy = _meshes.For(mesh);
  if (copy.Revision != mesh.Revision()) {
    const Geometry& shape = mesh.ShapeUsing(_scratch);
    copy.Triangles.Fill(std::as_bytes(std::span(shape.Vertices)), shape.Indices,
                        copy.Revision == 0 ? GL_STATIC_DRAW : GL_STREAM_DRAW);
    copy.Revision = mesh.Revision();
  }
  copy.Triangles.Draw(0, mesh.IndexCount());

  // A software renderer works through vertices on this thread and fills pixels on others, but only
  // once it is flushed. Flushing in instalments lets the two overlap, which saves a quarter of a
  // frame, and keeps it from hoarding triangles.
  constexpr size_t IndicesPerFlush = 3 * 5000;
  _unflushedIndices += mesh.IndexCount();
  if (_unflushedIndices < IndicesPerFlush) return;
  glFlush();
  _unflushedIndices = 0;
}

void GlResources::Bind(const Texture& texture) {
  TextureCopy& copy = _textures.For(texture);
  glBindTexture(GL_TEXTURE_2D, copy.Name);
  if (copy.Revision == texture.Revision()) return;
  copy.Revision = texture.Revision();

  const bool isSurface = texture.Usage() == Texture::Use::Surface;
  isSurface ? SendWithSmallerLevels(texture) : SendLevel(0, texture.Size(), texture.Pixels());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  isSurface ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
  for (const GLenum axis : {GL_TEXTURE_WRAP_S, GL_TEXTURE_WRAP_T}) {
    glTexParameteri(GL_TEXTURE_2D, axis, isSurface ? GL_REPEAT : GL_CLAMP_TO_EDGE);
  }
}

void GlResources::DropTheDead() {
  _meshes.DropTheDead();
  _textures.DropTheDead();
}

}  // namespace Kerbside
