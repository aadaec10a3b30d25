#pragma once

#include "engine/scene/component.h"
#include "engine/ui/control.h"

namespace Kerbside {

// Lets a button be pressed only while a rewarded video is at hand, and until one has been shown in
// this scene.
class VideoOffer final : public Component {
 public:
  explicit VideoOffer(Ref<Button> button) : _button(std::move(button)) {}

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<Button> _button;
  bool _isTaken = false;
};

}  // namespace Kerbside
