/*
 * Turns the held finger's position into a tilt, and moves the knob to match the axes.
 */
#include "packages/touch/joystick.h"

#include "engine/scripting.h"
#include "engine/ui/layout.h"

namespace Kerbside {
namespace {

Vec2 AtMostOneLong(Vec2 tilt) { return tilt / std::max(glm::length(tilt), 1.0f); }

}  // namespace

Vec2 Joystick::FingerAxes() const {
  constexpr float DeadZone = 0.12f;
  const std::optional<Placement> placement = Held() ? PlacementOf(Object()) : std::nullopt;
  if (!placement) return {};
  // Measured from the middle: with a Reach of 56, a finger 28 units to the right gives (0.5, 0).
  const Vec2 tilt = (placement->ToScreen.Undo(Held()->Position) - placement->Size / 2.0f) / Reach;
  return glm::length(tilt) > DeadZone ? AtMostOneLong(tilt) : Vec2(0);
}

void Joystick::OnFrame() {
  // The cap keeps the knob within Reach even when the axes are longer than 1.
  if (Knob) Knob->SetLocalPosition({AtMostOneLong(Axes()) * Reach, 0});
}

}  // namespace Kerbside
