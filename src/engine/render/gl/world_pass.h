#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/render/gl/shadow_map.h"

namespace Kerbside {

// Draws what a camera sees.
class WorldPass {
 public:
  explicit WorldPass(GlResources& resources) : _resources(resources) {}

  // `shadowMaps` is how many of the two are used: none, the static one, or the moving one too.
  void Draw(RenderScene& scene, const Camera& camera, int shadowMaps, GLuint framebuffer);

 private:
  static constexpr int MostShadowMaps = 2;

  // Compiled when first needed.
  struct Variant {
    std::optional<GlProgram> Program;
    uint64_t ViewNumber = 0;  // of the view that its uniforms hold
  };

  struct View {
    const Camera& Eye;
    const Atmosphere& Air;
    int ShadowMaps;
  };

  void UpdateShadows(RenderScene& scene, const View& view);
  void DrawSky(const View& view);
  void DrawMesh(const View& view, const DrawItem& item, bool isFogged = true);
  void UseMaterial(const View& view, const Material& material, bool isFogged);
  const GlProgram& UseProgram(const View& view, const Material& material);
  void SetView(const GlProgram& program, const View& view) const;

  GlResources& _resources;
  ShaderSource _source{"world"};
  ShaderSource _shadowSource{"shadow"};
  Variant _variants[MostShadowMaps + 1][2][2];  // by shadow maps, texture and gloss
  uint64_t _viewNumber = 0;
  DrawItem _last{};
  const GlProgram* _program = nullptr;  // in use

  std::array<std::optional<ShadowMap>, MostShadowMaps> _shadows;
  Mesh _sky;
  std::optional<Atmosphere> _skyAir;
  std::vector<DrawItem> _items;
};

}  // namespace Kerbside
