#pragma once

#include "engine/core/color.h"
#include "engine/core/plane_geometry.h"
#include "engine/scene/component.h"

namespace Kerbside {

// Points of a rectangle, in shares of its size from the bottom left.
namespace Anchor {
constexpr Vec2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1};
constexpr Vec2 Left{0, 0.5f}, Centre{0.5f, 0.5f}, Right{1, 0.5f};
constexpr Vec2 BottomLeft{0, 0}, Bottom{0.5f, 0}, BottomRight{1, 0};
}  // namespace Anchor

struct Margins {
  static constexpr Margins All(float margin) { return {margin, margin, margin, margin}; }

  float Left = 0;
  float Top = 0;
  float Right = 0;
  float Bottom = 0;
};

// Where an object under a canvas lies in its parent's rectangle, in canvas units with Y up. The
// object's local position is the offset of the pivot from the anchors, and its local scale and roll
// act about the pivot, so tweens move widgets like anything else. An object without one fills its
// parent.
class UiRect : public Component {
 public:
  Vec2 AnchorMin{0, 0};
  Vec2 AnchorMax{1, 1};
  Vec2 Pivot = Anchor::Centre;
  // Added to the span between the anchors.
  Vec2 Size;

  // Puts its own `anchor` point at `offset` from that point of the parent.
  void PlaceAt(Vec2 anchor, Vec2 offset, Vec2 size);
  // Spans the parent, or the part of it between two anchors, less the margins.
  void Stretch(Margins margins = {}, Vec2 from = Anchor::BottomLeft, Vec2 to = Anchor::TopRight);
  // Gives the object another parent, under any canvas, and keeps its place on the screen. It
  // becomes the last child, which in a list SetSiblingIndex can mend.
  void MoveUnder(SceneObject& parent);

  // In pixels from the bottom left. Empty when it is under no canvas.
  Rect ScreenBounds() const;
};

// What the layout has worked out for one object.
struct Placement {
  // Its own space has the origin at its bottom left corner.
  Rect Area() const { return {{0, 0}, Size}; }
  Rect ScreenBounds() const { return ToScreen.BoundsOf(Area()); }
  bool Contains(Vec2 pixel) const {
    return Clip.Contains(pixel) && Area().Contains(ToScreen.Undo(pixel));
  }

  PlaneTransform ToScreen;
  Vec2 Size;
  // These go down to the children.
  float CanvasScale = 1;  // pixels for each unit, before any object's own scale
  Rect Clip;              // pixels
  Color Tint = Colors::White;
  bool IsInteractable = true;
  bool BlocksPointer = true;
};

}  // namespace Kerbside
