#pragma once

#include <vector>

#include "engine/input/input_event.h"
#include "engine/ui/control.h"

namespace Kerbside {

// A pedal or a steering button: it counts for as long as a finger or one of its keys is down.
class HoldButton final : public Control {
 public:
  explicit HoldButton(std::vector<Key> keys) : _keys(std::move(keys)) {}

  bool IsHeld() const;

  void Arrange(Placement& placement) override;

 private:
  std::vector<Key> _keys;
};

}  // namespace Kerbside
