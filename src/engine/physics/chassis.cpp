#include "engine/physics/chassis.h"

#include <algorithm>
#include <glm/mat2x2.hpp>
#include <glm/matrix.hpp>

#include "engine/core/clock.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/sane.h"

namespace Kerbside {

void Chassis::Advance(BodyMotion& body, float mass, const MotionGain& gain) {
  _tyres.clear();
  int steps = 1;
  for (WheelCollider* wheel : _wheels) {
    const Tyre& tyre = _tyres.emplace_back(*wheel, body);
    steps = std::max(steps, tyre.SubStepsAt(glm::length(body.Velocity)));
  }
  _wheels.clear();
  ShareWeight(mass * glm::length(PhysicsWorld::Gravity));

  const float share = 1 / static_cast<float>(steps);
  for (int step = 0; step < steps; ++step) {
    body.Velocity += gain.Velocity * share;
    body.Spin += gain.Spin * share;
    // To and fro, or the wheel that comes first would pull the car to its side.
    for (size_t i = 0; i < _tyres.size(); ++i) {
      _tyres[step % 2 == 0 ? i : _tyres.size() - 1 - i].Advance(
          body, static_cast<float>(Clock::PhysicsStep) * share);
    }
  }
  if (IsAtRest(body)) body.Velocity = body.Spin = {};
  for (const Tyre& tyre : _tyres) tyre.Finish(body);
}

// The most even shares that balance about the centre of mass.
void Chassis::ShareWeight(float weight) {
  if (_tyres.empty()) return;
  const auto count = static_cast<float>(_tyres.size());
  Vec2 middle;
  for (const Tyre& tyre : _tyres) middle += tyre.Place() / count;
  glm::mat2 spread(1e-3f);  // so that wheels in a row have an answer too
  for (const Tyre& tyre : _tyres) {
    spread += glm::outerProduct(tyre.Place() - middle, tyre.Place() - middle);
  }
  const Vec2 lean = glm::inverse(spread) * middle;
  for (Tyre& tyre : _tyres) {
    tyre.RestLoad = weight * Sane::Within(1 / count - glm::dot(lean, tyre.Place() - middle), 0, 1);
  }
}

// What the sub-steps leave over would otherwise add up to a crawl.
bool Chassis::IsAtRest(const BodyMotion& body) const {
  constexpr float Slowest = 2e-3f;
  const auto stands = [](const Tyre& tyre) { return tyre.IsGrounded() && !tyre.IsDriven(); };
  return !_tyres.empty() && std::ranges::all_of(_tyres, stands) &&
         glm::length(body.Velocity) < Slowest && glm::length(body.Spin) < Slowest;
}

}  // namespace Kerbside
