/*
 * Turns requests for a place into anchors, pivot, Size and local position, which the layout reads
 * later. Moving to another parent and asking for screen bounds go the other way and need a
 * placement from PlacementOf.
 */
#include "engine/ui/ui_rect.h"

#include <cmath>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout.h"

namespace Kerbside {

void UiRect::PlaceAt(Vec2 anchor, Vec2 offset, Vec2 size) {
  AnchorMin = AnchorMax = Pivot = anchor;
  Size = size;
  Object().SetLocalPosition({offset, 0});
}

// In a parent 200 wide, margins of 10 left and 30 right give a Size of -40 and a position of -10,
// so it spans 10 to 170.
void UiRect::Stretch(Margins margins, Vec2 from, Vec2 to) {
  const Vec2 low(margins.Left, margins.Bottom);
  const Vec2 high(margins.Right, margins.Top);
  AnchorMin = from;
  AnchorMax = to;
  Pivot = Anchor::Centre;
  Size = -(low + high);
  Object().SetLocalPosition({(low - high) / 2.0f, 0});
}

void UiRect::MoveUnder(SceneObject& parent) {
  // Has to be measured before SetParent changes it.
  const std::optional<Placement> before = PlacementOf(Object());
  Object().SetParent(parent, Keep::LocalPose);
  const std::optional<Placement> outer = PlacementOf(parent);
  if (!before || !outer) return;

  const auto inParent = [&](Vec2 point) {
    return outer->ToScreen.Undo(before->ToScreen.Apply(point));
  };
  const Vec2 pivot = inParent(before->Size * Pivot);
  if (!std::isfinite(pivot.x + pivot.y)) return;  // a parent squashed flat has no such place

  const Quat turn = Object().LocalRotation();
  const Vec2 origin = inParent({0, 0});
  const Vec2 reach = glm::max(before->Size, 1.0f);  // long arms keep the rounding small
  // Its own size stays, and the local scale takes up the difference between the parents: half the
  // pixels per unit doubles it.
  Size = before->Size - outer->Size * (AnchorMax - AnchorMin);
  Object().SetLocalPosition({pivot - outer->Size * glm::mix(AnchorMin, AnchorMax, Pivot), 0});
  Object().SetLocalScale(
      {glm::dot(inParent({reach.x, 0}) - origin, Vec2(turn * Axis::Right)) / reach.x,
       glm::dot(inParent({0, reach.y}) - origin, Vec2(turn * Axis::Up)) / reach.y, 1});
}

Rect UiRect::ScreenBounds() const {
  const std::optional<Placement> placement = PlacementOf(Object());
  return placement ? placement->ScreenBounds() : Rect();
}

}  // namespace Kerbside
