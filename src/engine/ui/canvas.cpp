#include "engine/ui/canvas.h"

#include <algorithm>
#include <ranges>

#include "engine/core/screen.h"
#include "engine/ui/layout.h"

namespace Kerbside {

float Canvas::ScreenScale() {
  const Vec2 ratio = Vec2(Screen::Size()) / ReferenceSize;
  return std::min(ratio.x, ratio.y);
}

void Canvas::OnEnable() { Layout::Add(*this); }

void Canvas::OnDisable() { Layout::Remove(*this); }

void Raycaster::AppendHits(Vec2 pixel, std::vector<Ref<SceneObject>>& hits) const {
  for (const UiNode& node : Layout::Nodes() | std::views::reverse) {
    if (&node.Root->Object() == &Object() && node.Catches(pixel)) hits.emplace_back(node.Object);
  }
}

void CanvasGroup::Arrange(Placement& placement) {
  placement.Tint.a *= _opacity;
  placement.IsInteractable &= IsInteractable;
  placement.BlocksPointer &= BlocksPointer;
}

}  // namespace Kerbside
