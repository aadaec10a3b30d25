#pragma once

#include "engine/ui/ui_rect.h"

namespace Kerbside {

class DrawList;

// A component that takes part in laying out or drawing a canvas while it is enabled. Its two steps
// run only when the screen is drawn or pointed at, so nothing in the game may depend on them, and
// they must not create, destroy or activate anything.
class UiElement : public Component {
 public:
  // May change what goes down to the children, and place them.
  virtual void Arrange(Placement& /*placement*/) {}
  // `list` is set to the object's own space. Parents are painted first, then children in order.
  virtual void Paint(DrawList& /*list*/, const Placement& /*placement*/) {}

  // Whether a pointer on its rectangle stops here.
  bool CatchesPointer = false;
  // It lies over the world and takes a press only to follow the drag that may come, as a look pad
  // does: what the world shows beneath may answer the press too.
  bool OnlyReadsDrags = false;
};

}  // namespace Kerbside
