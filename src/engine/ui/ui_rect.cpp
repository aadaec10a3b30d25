#include "engine/ui/ui_rect.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/layout.h"

namespace Kerbside {

void UiRect::PlaceAt(Vec2 anchor, Vec2 offset, Vec2 size) {
  AnchorMin = AnchorMax = Pivot = anchor;
  Size = size;
  Object().SetLocalPosition({offset, 0});
}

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
  const std::optional<Placement> before = PlacementOf(Object());
  Object().SetParent(parent, Keep::LocalPose);
  const std::optional<Placement> outer = PlacementOf(parent);
  if (!before || !outer) return;

  const float scale = glm::length(before->ToScreen.X) / glm::length(outer->ToScreen.X);
  const Vec2 pivot = outer->ToScreen.Undo(before->ToScreen.Apply(before->Size * Pivot));
  Size = before->Size - outer->Size * (AnchorMax - AnchorMin);
  Object().SetLocalPosition({pivot - outer->Size * glm::mix(AnchorMin, AnchorMax, Pivot), 0});
  Object().SetLocalScale(Vec3(scale));
}

Rect UiRect::ScreenBounds() const {
  const std::optional<Placement> placement = PlacementOf(Object());
  return placement ? placement->ScreenBounds() : Rect();
}

}  // namespace Kerbside
