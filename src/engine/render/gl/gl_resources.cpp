#include "engine/render/gl/gl_resources.h"

#include <cstddef>

namespace Kerbside {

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

  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, texture.Size().x, texture.Size().y, 0, GL_RGBA,
               GL_UNSIGNED_BYTE, texture.Pixels().data());
  const bool isSurface = texture.Usage() == Texture::Use::Surface;
  if (isSurface) glGenerateMipmap(GL_TEXTURE_2D);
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
