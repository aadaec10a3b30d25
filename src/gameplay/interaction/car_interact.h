#pragma once

#include "engine/tween/animator.h"

namespace Kerbside {

// A door, hood or trunk that opens and closes by the animator beside it. Its object's name says
// which it is.
class CarInteract final : public Component {
 public:
  enum class PartType { Door, Hood, Trunk };

  void Action();
  void Open();
  void Close();

  // Of a door: its window, and the lid of the wire box, which waits disabled for a break-in.
  Ref<SceneObject> WindShield;
  Ref<Animator> WireBoxAnim;

  PartType partType = PartType::Door;
  bool open = false;
  Ref<Animator> anim;

 private:
  void OnStart() override;
};

}  // namespace Kerbside
