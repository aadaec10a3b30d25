#pragma once

#include <array>

#include "engine/scripting.h"
#include "engine/ui/control.h"
#include "engine/ui/slider.h"

namespace Kerbside {

// The settings panel: two volumes and the graphics quality. The first one is kept for the run, and
// a later one destroys its object.
class TRN_GameSettings final : public Component {
 public:
  static inline Ref<TRN_GameSettings> Instance;
  static Event<> OnGameSettingsClosed;

  void OpenSettings(bool stopTime);
  // Each of the three sets the default time scale, however the panel was opened.
  void CloseSettings();
  void SaveSettings();
  void DiscardSettings();

  // Puts the saved values into the controls, and applies them.
  void LoadStoredValues();
  void Initialize() { LoadStoredValues(); }

  // These apply what the controls show, without saving it.
  void SetGraphicsQuality();
  void SetMusicVolume();
  void SetSFXVolume();

  void ButtonPressed();

  Ref<SceneObject> SettingsPanel;
  Ref<Slider> MusicSlider;
  Ref<Slider> SFXSlider;
  Ref<Toggle> low;
  Ref<Toggle> Med;
  Ref<Toggle> Hig;

 private:
  void OnCreate() override;

  std::array<Ref<Toggle>, 3> TogglesByQuality() const { return {low, Med, Hig}; }
  // The highest whose toggle is on.
  std::optional<int> ChosenQuality() const;
  void ShowQuality(int quality);
};

}  // namespace Kerbside
