#pragma once

#include <vector>

#include "engine/render/gl/gl_program.h"
#include "engine/render/gl/gl_resources.h"
#include "engine/render/render_scene.h"

namespace Kerbside {

// What the sun sees around a camera, of either the static or the moving models. The static ones are
// drawn again only when the camera has come a good way or they have changed.
class ShadowMap {
 public:
  ShadowMap(Casters casters, const ShaderSource& source, GlResources& resources);

  // Leaves another framebuffer bound.
  void Update(RenderScene& scene, const Camera& camera);

  GLuint Depths() const { return _depths; }
  const Mat4& WorldToMap() const { return _worldToMap; }
  // Metres from the camera up to which the map holds.
  float Reach() const { return _radius - _slack; }
  float TexelSize() const { return 2 * _radius / static_cast<float>(_side); }

 private:
  // What a drawn map depends on, besides its centre.
  struct Subject {
    uint64_t StaticRevision = 0;
    Vec3 Sun;
    LayerMask Layers = 0;

    bool operator==(const Subject&) const = default;
  };

  Mat4 WorldToClip() const;

  Casters _casters;
  GLsizei _side;
  float _radius;
  float _slack;
  GlResources& _resources;
  GlProgram _program;
  GlTexture _depths;
  GlFramebuffer _framebuffer;
  Subject _subject;
  Vec3 _centre;
  Mat4 _worldToMap;
  std::vector<DrawItem> _items;
};

}  // namespace Kerbside
