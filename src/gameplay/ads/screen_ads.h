#pragma once

#include "engine/scene/component.h"

// These show or hide ads for as long as their screen is up. They do nothing while the application
// quits.
namespace Kerbside {

// The banner, and a native ad that goes with the screen.
class AdsSetting final : public Component {
  void OnEnable() override;
  void OnDisable() override;
};

// The same, and the interstitial of a completed level.
class AdsCaller final : public Component {
  void OnEnable() override;
  void OnDisable() override;
};

// The interstitial of the mode selection, after a while.
class MainMenuAds final : public Component {
  void OnEnable() override { Run(waitAd()); }
  void OnDisable() override;

  static Routine waitAd();
};

// No spotlight video until the screen has gone.
class DisableSpotLightVideo final : public Component {
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kerbside
