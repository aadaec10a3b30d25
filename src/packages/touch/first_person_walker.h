#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Kerbside {

// Walks the Character beside it and turns its head, by two touch controls.
class FirstPersonWalker final : public Component {
 public:
  std::string WalkControl = "Walk";
  std::string LookControl = "Look";
  float Speed = 5;  // metres a second
  // Degrees for a drag as long as the screen is high.
  float LookRate = 130;
  // It is pitched; the object itself turns.
  Ref<SceneObject> Head;

 private:
  void OnEnable() override;
  void OnFrame() override;
  void OnDisable() override;

  void Look(Vec2 degrees);
};

}  // namespace Kerbside
