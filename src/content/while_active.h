#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace Kerbside {

// Lets a scene wire something to an object's being shown and hidden.
class WhileActive final : public Component {
 public:
  Event<bool> OnChanged;

 private:
  void OnEnable() override { OnChanged.Raise(true); }
  void OnDisable() override { OnChanged.Raise(false); }
};

}  // namespace Kerbside
