#include "engine/ui/layout.h"

#include <algorithm>
#include <cmath>
#include <ranges>

#include "engine/core/screen.h"
#include "engine/render/draw_list.h"

namespace Kerbside {
namespace {

// A canvas within another takes from that only what its groups hand down.
Placement WholeScreen(const Canvas& canvas) {
  const Ref<SceneObject> parent = canvas.Object().Parent();
  Placement placement = (parent ? PlacementOf(*parent) : std::nullopt).value_or(Placement());
  const float scale = canvas.Scale();
  const Vec2 pixels = Screen::Size();
  placement.ToScreen = {{scale, 0}, {0, scale}};
  placement.Size = pixels / scale;
  placement.CanvasScale = scale;
  placement.Clip = {{0, 0}, pixels};
  return placement;
}

// A canvas fills the screen wherever its object is.
Placement Place(const SceneObject& object, const Placement& parent, bool isCanvas) {
  Placement placement = parent;
  if (!isCanvas) {
    static const UiRect filling;
    const Ref<UiRect> own = object.Find<UiRect>();
    const UiRect& rect = own ? *own : filling;
    placement.Size = glm::max(parent.Size * (rect.AnchorMax - rect.AnchorMin) + rect.Size, 0.0f);

    PlaneTransform local{Vec2(object.LocalRotation() * Axis::Right) * object.LocalScale().x,
                         Vec2(object.LocalRotation() * Axis::Up) * object.LocalScale().y};
    local.Origin = parent.Size * glm::mix(rect.AnchorMin, rect.AnchorMax, rect.Pivot) +
                   Vec2(object.LocalPosition()) - local.Apply(placement.Size * rect.Pivot);
    placement.ToScreen = parent.ToScreen * local;
  }
  object.ForEach<UiElement>([&](UiElement& element) {
    if (element.IsEnabled()) Guarded("a layout", [&] { element.Arrange(placement); });
  });
  return placement;
}

}  // namespace

std::optional<Placement> PlacementOf(const SceneObject& object) {
  if (const Ref<Canvas> canvas = object.Find<Canvas>())
    return Place(object, WholeScreen(*canvas), true);
  const std::optional<Placement> parent =
      object.Parent() ? PlacementOf(*object.Parent()) : std::nullopt;
  return parent ? std::optional(Place(object, *parent, false)) : std::nullopt;
}

std::span<const UiNode> Layout::Nodes() {
  Layout& self = Current();
  std::vector<Canvas*>& canvases = self._canvasesInOrder;
  canvases.clear();
  for (Canvas* canvas : self._canvases) {
    canvases.insert(std::ranges::upper_bound(canvases, canvas->Order, {}, &Canvas::Order), canvas);
  }

  self._nodes.clear();
  for (const Canvas* canvas : canvases) {
    const Ref<Raycaster> raycaster = canvas->Object().Find<Raycaster>();
    self.AddNodes(canvas->Object(), *canvas, WholeScreen(*canvas),
                  raycaster && raycaster->IsInPlay());
  }
  return self._nodes;
}

void Layout::AddNodes(SceneObject& object, const Canvas& canvas, const Placement& parent,
                      bool isRaycast) {
  const Placement placement = Place(object, parent, &object == &canvas.Object());
  bool catchesPointer = false;
  object.ForEach<UiElement>([&](const UiElement& element) {
    catchesPointer |= element.IsInPlay() && element.CatchesPointer;
  });
  _nodes.push_back(
      {&object, &canvas, placement, catchesPointer && isRaycast && placement.BlocksPointer});

  for (int i = 0; i < object.ChildCount(); ++i) {
    SceneObject& child = object.Child(i);
    if (child.IsActive() && !child.Find<Canvas>()) AddNodes(child, canvas, placement, isRaycast);
  }
}

Ref<SceneObject> Layout::HitTest(Vec2 pixel) {
  for (const UiNode& node : Nodes() | std::views::reverse) {
    if (node.Catches(pixel)) return node.Object;
  }
  return nullptr;
}

void Layout::Paint(DrawList& list) {
  for (const UiNode& node : Nodes()) {
    const Vec2 reach = node.Place.ScreenBounds().Size();
    if (node.Place.Tint.a <= 0 || node.Place.Clip.IsEmpty() || !std::isfinite(reach.x + reach.y))
      continue;
    node.Object->ForEach<UiElement>([&](UiElement& element) {
      if (!element.IsInPlay()) return;
      list.ToScreen = node.Place.ToScreen;
      list.Tint = node.Place.Tint;
      list.Clip = node.Place.Clip;
      Guarded("the painting of a widget", [&] { element.Paint(list, node.Place); });
    });
  }
}

}  // namespace Kerbside
