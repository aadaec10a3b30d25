#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/control.h"

// These let a level's buttons be pressed only while that makes sense.
namespace Kerbside {

// Beside the pause and settings buttons, whose screens would only slow the ending down.
class UntilLevelEnds final : public Component {
  void OnFrame() override;
};

// There must be a job to double and a video at hand, and it is offered once.
class DoublingOffer final : public Component {
 public:
  std::vector<Ref<Button>> Buttons;

 private:
  void OnFrame() override;
};

}  // namespace Kerbside
