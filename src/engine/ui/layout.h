#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/core/facility.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"

namespace Kerbside {

// An active object under a canvas.
struct UiNode {
  bool Catches(Vec2 pixel) const { return CatchesPointer && Place.Contains(pixel); }

  SceneObject* Object;
  const Canvas* Root;
  Placement Place;
  bool CatchesPointer;
};

// Of any object under a canvas, active or not.
std::optional<Placement> PlacementOf(const SceneObject& object);

// Works out where every widget is. It keeps nothing, so it is never out of date, and does no work
// in a frame in which nothing is drawn or pointed at.
class Layout : public Facility<Layout> {
 public:
  // For canvases, as they enter and leave play.
  static void Add(Canvas& canvas) { Current()._canvases.push_back(&canvas); }
  static void Remove(Canvas& canvas) { std::erase(Current()._canvases, &canvas); }

  // From back to front, laid out anew. Good until the next call, or until scripts run.
  static std::span<const UiNode> Nodes();
  // The topmost object that catches a pointer at `pixel`.
  static Ref<SceneObject> HitTest(Vec2 pixel);

  void Paint(DrawList& list);

 private:
  void AddNodes(SceneObject& object, const Canvas& canvas, const Placement& parent, bool isRaycast);

  std::vector<Canvas*> _canvases;
  std::vector<Canvas*> _canvasesInOrder;
  std::vector<UiNode> _nodes;
};

}  // namespace Kerbside
