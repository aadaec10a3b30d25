#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene_loader.h"
#include "engine/tween/tween.h"
#include "engine/ui/canvas.h"
#include "shared/singleton.h"

namespace Kerbside {

// Changes scenes behind a cover, which keeps pointers from the game until it has gone again. Its
// fades run in real time. With fading switched off in the kit's settings, it only loads.
class FadeSystem final : public SingletonPersistent<FadeSystem> {
 public:
  // Its root carries a CanvasGroup.
  static constexpr const char* TemplatePath = "Prefabs/Fader";

  // Makes the cover, once, and lifts it.
  void Initialize(SceneObject& parent);

  // An empty name stands for the one last asked for.
  void LoadScene(const std::string& sceneName);
  void LoadSceneAdditive(const std::string& sceneName, float loadDuration);
  // For a load whose activation is held.
  void LoadSceneAsync(SceneLoad operation);

  void ToggleCanvasGroup(bool state);

  float LoadDuration = 0;

 private:
  void Load(const std::string& sceneName, LoadMode mode);
  void CoverThen(std::function<void()> load);
  void Uncover();
  void OnSceneLoaded();
  void FadeTo(float opacity, std::function<void()> then);

  Ref<CanvasGroup> fadeCanvasGroup;
  float fadeSpeed = 1;  // seconds for each fade
  std::string _sceneName;
  std::optional<SceneLoad> op;
  Tween _fade;
};

}  // namespace Kerbside
