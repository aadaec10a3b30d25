#pragma once

#include "engine/scripting.h"
#include "engine/ui/image.h"
#include "gamekit/kit_enums.h"

namespace Kerbside {

// Shows the brand while the game is started, and moves on.
class TRN_SplashScreen final : public Component {
 public:
  // After WaitTime, or sooner for whoever calls it; only once.
  void LoadNextScene();

  Scenes NextScene = Scenes::SplashScreen;
  float WaitTime = 3;  // real seconds
  Ref<Image> BrandLogo;

 private:
  void OnStart() override;

  void InitializeController();
  Routine StartGame();

  bool _hasLeft = false;
};

}  // namespace Kerbside
