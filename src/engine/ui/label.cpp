#include "engine/ui/label.h"

#include <algorithm>

#include "engine/render/draw_list.h"

namespace Kerbside {

void Label::SetText(std::string_view text) {
  if (text == _text) return;
  _text = text;
  _isLayoutStale = true;
}

const TextLayout& Label::LaidOut(Vec2 box) {
  if (_isLayoutStale || Style != _layoutStyle || box != _layoutBox) {
    _layout.Set(_text, Style, box);
    _isLayoutStale = false;
    _layoutStyle = Style;
    _layoutBox = box;
  }
  return _layout;
}

void Label::Paint(DrawList& list, const Placement& placement) {
  const TextLayout& layout = LaidOut(placement.Size);
  if (Shadow.a > 0) {
    const Vec2 drop(0, -std::max(1.0f, layout.FontSize() / 20));
    list.ToScreen = placement.ToScreen * PlaneTransform{.Origin = drop};
    layout.Paint(list, Shadow, placement.CanvasScale);
    list.ToScreen = placement.ToScreen;
  }
  layout.Paint(list, Ink, placement.CanvasScale);
}

}  // namespace Kerbside
