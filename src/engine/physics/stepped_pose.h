#pragma once

#include "engine/core/space_geometry.h"

namespace Kerbside {

class Transform;

// The pose of an object that moves in physics steps. During the steps the object stands where the
// latest one left it; for the rest of a frame it stands between the last two, so that it is seen to
// move evenly at any frame rate.
class SteppedPose {
 public:
  void BeginAt(const Transform& object);

  // Takes over a position or a rotation that a script has given the object, as a jump. One that
  // makes no sense is undone.
  void NoticeScript(Transform& object);
  // Whether there has been a jump since the last call.
  bool TakeJump();

  const Pose& Latest() const { return _latest; }
  void Advance(Transform& object, const Pose& next);
  // `share` is from 0, the pose before the latest, to 1.
  void Show(Transform& object, float share);

 private:
  Pose _earlier;
  Pose _latest;
  Pose _shown;  // as the object reports it
  bool _hasJumped = false;
};

}  // namespace Kerbside
