#pragma once

#include "engine/ui/ui_element.h"

namespace Kerbside {

// Places the active children of its object that have a UiRect, in their order.
class List : public UiElement {
 public:
  // Where the children sit when they do not fill the rectangle: one of the Anchor points.
  Vec2 Alignment = Anchor::Centre;

  // What the children take up in a rectangle of this width.
  virtual Vec2 ContentSize(float width) const = 0;
};

// In one row or column. Each child keeps its own Size; across the list, a size of 0 fills it.
class StackList : public List {
 public:
  enum class Direction { Row, Column };

  StackList(Direction direction, float gap)
      : _along(direction == Direction::Row ? 0 : 1), _gap(gap) {}

  Vec2 ContentSize(float width) const override;
  void Arrange(Placement& placement) override;

 private:
  int _along;  // the axis
  float _gap;
};

// In rows of equal cells, as many to a row as fit.
class GridList : public List {
 public:
  GridList(Vec2 cell, float gap) : _cell(cell), _gap(gap) {}

  Vec2 ContentSize(float width) const override;
  void Arrange(Placement& placement) override;

 private:
  int Columns(float width) const;

  Vec2 _cell;
  float _gap;
};

// Shows its object and the children only within its rectangle, where alone they catch the pointer.
class Clipper : public UiElement {
 public:
  void Arrange(Placement& placement) override {
    placement.Clip = placement.Clip.Within(placement.ScreenBounds());
  }
};

}  // namespace Kerbside
