#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/theme.h"

namespace Kerbside {

// Beside a TapToHack, on its object: tells which way the gauge must go, in words and colour.
class HackCoach final : public Component {
 public:
  Ref<Label> Advice;
  Ref<Image> Level;  // the gauge's fill
  Color Low = Theme::Accent;
  Color High = Rgb(0xFF6458);
  Color Within = Rgb(0x6CF0A0);

 private:
  void OnFrame() override;
};

}  // namespace Kerbside
