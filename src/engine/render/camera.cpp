/*
 * Turns world points into screen points and back. Both ways rest on PixelViewport and HalfSpread,
 * so a ray through a pixel meets the points that WorldToClip puts there.
 */
#include "engine/render/camera.h"

#include <cmath>
#include <glm/ext/matrix_clip_space.hpp>
#include <glm/ext/matrix_transform.hpp>

#include "engine/core/screen.h"
#include "engine/render/render_scene.h"

namespace Kerbside {

Ref<Camera> Camera::Main() {
  const std::span<Camera* const> cameras = RenderScene::VisibleCameras();
  return !cameras.empty() && cameras.front()->FillsScreen() ? cameras.front() : nullptr;
}

Rect Camera::PixelViewport() const {
  const Vec2 screen = Screen::Size();
  const Vec2 corner = glm::round(Viewport.Min * screen);
  // At least one pixel each way, since HalfSpread and RayThrough divide by the size.
  return {corner, glm::max(glm::round(Viewport.Max * screen), corner + 1.0f)};
}

Vec2 Camera::HalfSpread() const {
  const Vec2 size = PixelViewport().Size();
  // A viewport of 1920 by 1080 at 60 degrees gives about 1.03 by 0.58.
  return Vec2(size.x / size.y, 1) * std::tan(glm::radians(FieldOfView) / 2);
}

Mat4 Camera::WorldToClip() const {
  const Vec2 edge = HalfSpread() * Near;
  // The inverse of the object's pose. The conjugate undoes the rotation only if that has length 1.
  const Mat4 view =
      glm::translate(glm::mat4_cast(glm::conjugate(Object().Rotation())), -Object().Position());
  return glm::frustumLH_NO(-edge.x, edge.x, -edge.y, edge.y, Near, Far) * view;
}

Ray Camera::RayThrough(Vec2 screenPoint) const {
  const Rect viewport = PixelViewport();
  const Vec2 aside = (screenPoint - viewport.Centre()) / viewport.Size() * 2.0f * HalfSpread();
  return {Object().Position(), Object().Rotation() * glm::normalize(Vec3(aside, 1))};
}

std::optional<Vec2> Camera::ScreenPointOf(Vec3 worldPoint) const {
  const Vec4 clip = WorldToClip() * Vec4(worldPoint, 1);
  // `w` is the distance along the camera's Z. Dividing by a negative one would mirror a point
  // behind the camera into view.
  if (clip.w <= 0) return std::nullopt;
  const Rect viewport = PixelViewport();
  return viewport.Centre() + Vec2(clip) / clip.w * viewport.Size() / 2.0f;
}

void Camera::OnEnable() { RenderScene::Add(*this); }

void Camera::OnDisable() { RenderScene::Remove(*this); }

}  // namespace Kerbside
