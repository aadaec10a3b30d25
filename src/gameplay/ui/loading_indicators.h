#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Kerbside {

// A word with up to four dots running after it. It sets the game going as it starts.
class LoadingText final : public Component {
 public:
  Ref<Label> loadingText;
  float dotInterval = 0.5f;
  std::string baseText = "Loading";
  int dotCount = 0;

 private:
  void OnStart() override;

  Routine AnimateDots();
};

// A bar that fills over some seconds, anew whenever it is enabled.
class LoadingBarManager final : public Component {
 public:
  Ref<Image> loadingBarFill;
  float loadingTime = 2;

 private:
  void OnEnable() override;

  Routine FillBar();

  RoutineHandle _filling;
};

}  // namespace Kerbside
