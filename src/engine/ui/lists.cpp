/*
 * Lays out the active children of a list by writing their anchors, pivots and positions. Arrange
 * first asks ContentSize how much room the children take, aligns that block within the rectangle,
 * then places the children one after another from its start. Both walk the children through
 * ForEachItem, so they agree on which ones count.
 */
#include "engine/ui/lists.h"

#include <algorithm>

#include "engine/scene/scene_object.h"

namespace Kerbside {
namespace {

template <class Visit>
void ForEachItem(const SceneObject& list, const Visit& visit) {
  for (int i = 0; i < list.ChildCount(); ++i) {
    const SceneObject& child = list.Child(i);
    if (const Ref<UiRect> rect = child.IsActive() ? child.Find<UiRect>() : nullptr) visit(*rect);
  }
}

}  // namespace

Vec2 StackList::ContentSize(float) const {
  Vec2 size;
  float gap = 0;
  ForEachItem(Object(), [&](const UiRect& item) {
    size[_along] += gap + item.Size[_along];
    size[1 - _along] = std::max(size[1 - _along], item.Size[1 - _along]);
    // Set after the first item, so that gaps fall only between items and an empty list has size 0.
    gap = _gap;
  });
  return size;
}

void StackList::Arrange(Placement& placement) {
  const int across = 1 - _along;
  const float length = ContentSize(placement.Size.x)[_along];
  const float low = (placement.Size[_along] - length) * Alignment[_along];
  float used = 0;
  ForEachItem(Object(), [&](UiRect& item) {
    const float extent = item.Size[_along];
    const bool fills = item.Size[across] == 0;
    item.Pivot = Anchor::Centre;
    item.AnchorMin = item.AnchorMax = Anchor::BottomLeft;
    item.AnchorMin[across] = fills ? 0 : Alignment[across];
    item.AnchorMax[across] = fills ? 1 : Alignment[across];

    Vec2 centre;  // rows run rightwards, columns downwards
    // Children of 40 and 60 with a gap of 10 are 110 long; centred in 200, low is 45. In a row
    // their centres are at 65 and 125. In a column, where y grows upwards, they are at 135 and 75.
    centre[_along] = low + (_along == 0 ? used + extent / 2 : length - used - extent / 2);
    // Moves the centre inwards from the anchor: by half the size at alignment 0, not at all at
    // 0.5, and back by half at 1.
    centre[across] = item.Size[across] * (0.5f - Alignment[across]);
    item.Object().SetLocalPosition({centre, 0});
    used += extent + _gap;
  });
}

int GridList::Columns(float width) const {
  constexpr float Tolerance = 0.01f;
  // A row of n cells has n - 1 gaps, hence the extra gap: cells of 100 with gaps of 10 in 320 give
  // 330 / 110, so 3. The tolerance keeps rounding from losing a column that just fits, and at
  // least one column spares the callers a division by zero.
  return static_cast<int>(std::clamp((width + _gap + Tolerance) / (_cell.x + _gap), 1.0f, 1000.0f));
}

Vec2 GridList::ContentSize(float width) const {
  int count = 0;
  ForEachItem(Object(), [&](const UiRect&) { ++count; });
  const int columns = Columns(width);
  // Rows are rounded up: 7 items in 3 columns give 9 / 3, so 3 rows.
  const Vec2 cells(std::min(count, columns), (count + columns - 1) / columns);
  // Without items this would be minus one gap, hence the limit at 0.
  return glm::max(cells * (_cell + _gap) - _gap, 0.0f);
}

void GridList::Arrange(Placement& placement) {
  const int columns = Columns(placement.Size.x);
  const Vec2 content = ContentSize(placement.Size.x);
  const Vec2 topLeft = (placement.Size - content) * Alignment + Vec2(0, content.y);
  int index = 0;
  ForEachItem(Object(), [&](UiRect& item) {
    const int row = index / columns;
    const Vec2 fromTopLeft = Vec2(index++ % columns, row) * (_cell + _gap) + _cell / 2.0f;
    item.PlaceAt(Anchor::BottomLeft, topLeft + fromTopLeft * Vec2(1, -1), _cell);
    item.Pivot = Anchor::Centre;
  });
}

}  // namespace Kerbside
