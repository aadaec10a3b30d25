#pragma once

#include <optional>
#include <span>
#include <string>

#include "engine/render/camera.h"
#include "engine/render/material.h"

namespace Kerbside {

// A board in the world that the in-game ad service fills. Its face lies across its object's X and
// Y, centred on it, and is seen from where the object's Z points. The service decides what it
// shows.
class InGameAdPlacement final : public Component {
 public:
  // `size` in metres.
  InGameAdPlacement(std::string id, Vec2 size);
  // Its face is a child of its own.
  InGameAdPlacement(const InGameAdPlacement&) = delete;

  // In the order in which they came into play.
  static std::span<const Ref<InGameAdPlacement>> InPlay();

  const std::string& Id() const { return _id; }

  SharedTexture Shows() const { return _surface->Pattern; }
  // Null leaves it blank.
  void Show(SharedTexture face);

  // In the world: a point of the face, from (-1, -1) at its bottom left, as seen from the front,
  // to (1, 1) at its top right.
  Vec3 PointAt(Vec2 share) const;
  // From the face towards its viewers.
  Vec3 Facing() const;
  // How far along the ray it meets the face, in metres.
  std::optional<float> HitDistance(const Ray& ray) const;
  // Its share of the camera's picture, 0 when it is not all in front of the camera.
  float ScreenShare(const Camera& camera) const;

  // Kept by the service for the view that is going on: the real time at which it began, and
  // whether it has been counted as an impression.
  std::optional<double> ViewBegan;
  bool IsCounted = false;
  // Of the advertiser whose ad it shows.
  std::optional<size_t> Advertiser;

 private:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

  std::string _id;
  Vec2 _size;
  SharedMaterial _surface;
};

}  // namespace Kerbside
