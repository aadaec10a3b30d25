/*
 * Builds a flat board, keeps it in a shared list while it is enabled, and answers where its face
 * lies for rays and cameras. The list changes as boards come and go, so a loop that can set off
 * such a change needs a copy of it.
 */
#include "services/ingame_ads/in_game_placement.h"

#include <array>
#include <vector>

#include "engine/core/static_reset.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/model.h"

namespace Kerbside {
namespace {

std::vector<Ref<InGameAdPlacement>> inPlay;
const StaticReset resetInPlay(inPlay);

constexpr Color Blank = Rgb(0x1C1D26);
// A lit box seen at dusk: bright, but not as bright as a lamp.
constexpr Color Lightbox = Rgb(0xE6E6E6);

}  // namespace

InGameAdPlacement::InGameAdPlacement(std::string id, Vec2 size)
    : _id(std::move(id)),
      _size(size),
      _surface(MakeMaterial({.Name = "InGameAdFace", .Tint = Blank, .IsLit = false})) {}

std::span<const Ref<InGameAdPlacement>> InGameAdPlacement::InPlay() { return inPlay; }

void InGameAdPlacement::OnCreate() {
  const Vec2 half = _size / 2.0f;
  // Seen from the front, the object's X runs to the left.
  MeshBuilder face;
  face.Quad({half.x, -half.y, 0}, {half.x, half.y, 0}, {-half.x, half.y, 0}, {-half.x, -half.y, 0});
  Object().AddChild("Face").Add<Model>(face.Build(), _surface, ModelSettings{.CastsShadow = false});
}

void InGameAdPlacement::OnEnable() { inPlay.emplace_back(this); }

void InGameAdPlacement::OnDisable() { std::erase(inPlay, Ref(this)); }

void InGameAdPlacement::Show(SharedTexture face) {
  // Chosen before the move below, which leaves `face` null.
  _surface->Tint = face ? Lightbox : Blank;
  _surface->Pattern = std::move(face);
}

Vec3 InGameAdPlacement::PointAt(Vec2 share) const {
  // X is negated because it runs to the viewer's left: on a 4 by 2 board, (-1, -1) becomes (2, -1,
  // 0), the bottom left.
  return Object().ToWorld({-share.x * _size.x / 2, share.y * _size.y / 2, 0});
}

Vec3 InGameAdPlacement::Facing() const { return Object().Forward(); }

std::optional<float> InGameAdPlacement::HitDistance(const Ray& ray) const {
  const Vec3 normal = Facing();
  const float approach = glm::dot(ray.Direction, normal);
  // Also keeps zero out of the division below.
  if (approach >= 0) return std::nullopt;  // from behind, or along it
  const float distance = glm::dot(Object().Position() - ray.Origin, normal) / approach;
  // The board's plane lies behind the ray's start.
  if (distance < 0) return std::nullopt;
  // In the object's own space, where its scale is undone.
  const Vec2 across(Object().ToLocal(ray.Origin + ray.Direction * distance));
  if (glm::any(glm::greaterThan(glm::abs(across), _size / 2.0f))) return std::nullopt;
  return distance;
}

float InGameAdPlacement::ScreenShare(const Camera& camera) const {
  std::array<Vec2, 4> corners;
  const Vec2 shares[] = {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}};
  for (size_t i = 0; i < corners.size(); ++i) {
    const std::optional<Vec2> corner = camera.ScreenPointOf(PointAt(shares[i]));
    if (!corner) return 0;
    corners[i] = *corner;
  }
  // Sums cross products around the outline, so the corners must follow one another. A 100 by 50
  // pixel face gives 10000 either way round, thus an area of 5000, or 0.01 of a 1000 by 500
  // picture.
  float twiceArea = 0;
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec2 a = corners[i];
    const Vec2 b = corners[(i + 1) % corners.size()];
    twiceArea += a.x * b.y - b.x * a.y;
  }
  const Vec2 picture = camera.PixelViewport().Size();
  return std::abs(twiceArea) / 2 / (picture.x * picture.y);
}

}  // namespace Kerbside
