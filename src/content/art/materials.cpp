/*
 * Hands out the materials that drawn models share. Each function makes its material on the first
 * call and returns the same one from then on, so a change to it would show wherever it is used.
 */
#include "content/art/materials.h"

namespace Kerbside::Materials {

const SharedMaterial& Matt() {
  static const SharedMaterial material = MakeMaterial({.Name = "Matt"});
  return material;
}

const SharedMaterial& Glossy() {
  static const SharedMaterial material = MakeMaterial({.Name = "Glossy", .Gloss = 0.5f});
  return material;
}

const SharedMaterial& Glass() {
  static const SharedMaterial material =
      MakeMaterial({.Name = "Glass", .Gloss = 1, .Blending = Blend::Transparent});
  return material;
}

const SharedMaterial& Shade() {
  static const SharedMaterial material =
      MakeMaterial({.Name = "Shade", .Blending = Blend::Transparent, .IsLit = false});
  return material;
}

const SharedMaterial& Light() {
  static const SharedMaterial material = MakeMaterial(
      {.Name = "Light", .Blending = Blend::Additive, .IsLit = false, .IsTwoSided = true});
  return material;
}

const SharedMaterial& Halo() {
  const auto glow = [](Vec2 uv) {
    // Fades to nothing at 1 / 2.04 = 0.49 from the centre, just inside the picture's border, so
    // that the quad's edges stay unseen. The corners lie further out, where max keeps a negative
    // base from reaching pow.
    return WithOpacity(Colors::White,
                       std::pow(std::max(1 - 2.04f * glm::length(uv - 0.5f), 0.f), 2.2f));
  };
  static const SharedMaterial material =
      MakeMaterial({.Name = "Halo",
                    .Pattern = Texture::Generate({64, 64}, Texture::Use::Picture, glow),
                    .Blending = Blend::Additive,
                    .IsLit = false,
                    .IsTwoSided = true});
  return material;
}

}  // namespace Kerbside::Materials
