#pragma once

#include <optional>

#include "engine/scene/scene_loader.h"
#include "engine/scripting.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Kerbside {

// Loads GameManager's NextSceneToLoad behind a native ad, and lets it appear once the bar is full.
// All its times are scaled.
class TRN_LoadingScreen final : public Component {
 public:
  enum class LoadingTypes { Bar, Icon, Text };

  float DelayTime = 3;  // seconds before the load starts
  // Whichever is shown, the bar's fill sets the pace.
  LoadingTypes LoadingType = LoadingTypes::Bar;
  bool UseBreathingLogo = true;
  Ref<CanvasGroup> Logo;
  Ref<SceneObject> LoadingBar;
  Ref<Image> LoadingBarFill;
  Ref<SceneObject> LoadingIcon;
  Ref<Label> LoadingText;

 private:
  void OnStart() override;
  void OnFrame() override;

  void ShowIndicator();
  void FadeIn();
  void FadeOut();
  Routine LoadText();
  Routine StartLevelLoad();
  Routine ActivateLevel();

  std::optional<SceneLoad> Async;
  bool LevelLoadComplete = false;
};

}  // namespace Kerbside
