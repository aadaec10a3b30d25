/*
 * Holds the cursor's picture and paints it at the pointer.
 */
#include "engine/gui/cursor.h"

#include "engine/core/screen.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"

namespace Kerbside {

void Cursor::Set(SharedTexture picture) { Current()._picture = std::move(picture); }

void Cursor::Paint(DrawList& list) const {
  if (!_picture || !Input::IsMouseInUse()) return;
  const Vec2 tip = Input::PointerPosition();
  const Vec2 size = _picture->Size();
  list.ToScreen = {};
  list.Tint = Colors::White;
  list.Clip = {{0, 0}, Vec2(Screen::Size())};
  // Y runs up, so the picture hangs below the tip: at y 100, one 32 high covers 68 to 100.
  list.Box({{tip.x, tip.y - size.y}, {tip.x + size.x, tip.y}}, {.Picture = _picture.get()});
}

}  // namespace Kerbside
