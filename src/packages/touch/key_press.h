#pragma once

#include "engine/input/input_event.h"
#include "engine/scene/component.h"

namespace Kerbside {

// A key that stands for a finger's landing on the pointer listener beside it, if a finger on the
// middle of its object would reach that.
class KeyPress final : public Component {
 public:
  explicit KeyPress(Key key) : _key(key) {}

 private:
  void OnFrame() override;

  Key _key;
};

}  // namespace Kerbside
