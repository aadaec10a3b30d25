/*
 * Keeps the pose that physics computes apart from the one the object shows. Show blends the last
 * two steps into the object and records what it then reports. NoticeScript holds the object
 * against that record, so it has to run before the next Advance or Show, which would overwrite
 * what a script has set.
 */
#include "engine/physics/stepped_pose.h"

#include <utility>

#include "engine/physics/sane.h"
#include "engine/scene/transform.h"

namespace Kerbside {

void SteppedPose::BeginAt(const Transform& object) {
  if (Sane::IsPlace(object.Position())) _latest.Position = object.Position();
  if (Sane::IsRotation(object.Rotation())) _latest.Rotation = object.Rotation();
  _earlier = _shown = _latest;
}

void SteppedPose::NoticeScript(Transform& object) {
  const Pose now{object.Position(), object.Rotation()};
  if (now == _shown) return;
  if (now.Position != _shown.Position && Sane::IsPlace(now.Position)) {
    // Both ends move, so that no later blend sweeps the object across the gap.
    _earlier.Position = _latest.Position = now.Position;
  }
  if (now.Rotation != _shown.Rotation && Sane::IsRotation(now.Rotation)) {
    _earlier.Rotation = _latest.Rotation = now.Rotation;
  }
  _hasJumped = true;
  Show(object, 1);
}

bool SteppedPose::TakeJump() { return std::exchange(_hasJumped, false); }

void SteppedPose::Advance(Transform& object, const Pose& next) {
  _earlier = std::exchange(_latest, next);
  Show(object, 1);
}

void SteppedPose::Show(Transform& object, float share) {
  const Pose pose = share >= 1 || _earlier == _latest
                        ? _latest
                        : Pose{glm::mix(_earlier.Position, _latest.Position, share),
                               glm::slerp(_earlier.Rotation, _latest.Rotation, share)};
  object.SetPose(pose.Position, pose.Rotation);
  // Read back rather than copied from `pose`: a value that the object rounds would otherwise pass
  // for a script's change.
  _shown = {object.Position(), object.Rotation()};
}

}  // namespace Kerbside
