#pragma once

#include "engine/core/resource_cache.h"
#include "engine/render/gl/gl_triangles.h"
#include "engine/render/mesh.h"
#include "engine/render/texture.h"

namespace Kerbside {

// Sends meshes and textures to the graphics device when they are first drawn or have changed.
class GlResources {
 public:
  void BeginPass() { _unflushedIndices = 0; }
  void Draw(const Mesh& mesh);
  // To the active texture unit.
  void Bind(const Texture& texture);
  void DropTheDead();

 private:
  struct MeshCopy {
    MeshCopy();

    GlTriangles Triangles;
    uint64_t Revision = 0;
  };

  struct TextureCopy {
    GlTexture Name;
    uint64_t Revision = 0;
  };

  size_t _unflushedIndices = 0;
  Geometry _scratch;
  ResourceCache<MeshCopy> _meshes;
  ResourceCache<TextureCopy> _textures;
};

}  // namespace Kerbside
