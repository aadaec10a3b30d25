/*
 * Enters atmospheres and baked lamps in the render scene while they are enabled, and works out how
 * much of a lamp's light reaches a surface.
 */
#include "engine/render/lighting.h"

#include <algorithm>

#include "engine/render/render_scene.h"

namespace Kerbside {

void Environment::OnEnable() { RenderScene::Add(*this); }

void Environment::OnDisable() { RenderScene::Remove(*this); }

Vec3 BakedLamp::LightAt(Vec3 offset, Vec3 normal) const {
  const float distance = glm::length(offset);
  if (distance >= _range || distance == 0) return Vec3(0);
  const float facing = std::max(0.0f, -glm::dot(offset, normal) / distance);
  // Falls smoothly to zero at the range: halfway out this is 1 - 0.25 = 0.75, which squared gives
  // 0.5625.
  const float nearness = 1 - (distance * distance) / (_range * _range);
  return Vec3(_light) * facing * nearness * nearness;
}

void BakedLamp::OnEnable() { RenderScene::Add(*this); }

void BakedLamp::OnDisable() { RenderScene::Remove(*this); }

}  // namespace Kerbside
