#pragma once

#include "engine/core/facility.h"
#include "engine/render/texture.h"

namespace Kerbside {

class DrawList;

// What the mouse pointer looks like. With a picture the system's arrow is hidden and the engine
// draws the picture over everything else, at its own size, with its top left corner at the pointer.
// Each engine starts with the system's arrow.
class Cursor : public Facility<Cursor> {
 public:
  // None brings back the system's arrow.
  static void Set(SharedTexture picture);
  static const SharedTexture& Picture() { return Current()._picture; }

  // Only while the mouse is in use: a finger needs no cursor.
  void Paint(DrawList& list) const;

 private:
  SharedTexture _picture;
};

}  // namespace Kerbside
