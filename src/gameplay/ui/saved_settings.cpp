/*
 * Carries saved settings into the panel's sliders and toggles, and keeps the three quality toggles
 * exclusive.
 */
#include "gameplay/ui/saved_settings.h"

#include "engine/core/screen.h"
#include "gamekit/save/save_data.h"
#include "gamekit/screens/game_settings.h"

namespace Kerbside {

void SettingToggleHandler::Set_ValueFromSaveData(int) {
  const int quality = SaveData::Instance().GraphicsQuality;
  // Must come before Keep, which uses the number as an index into its table.
  if (quality < 0 || quality > Screen::HighestQuality) return;
  Screen::SetQuality(quality);
  Keep(quality);
}

void SettingToggleHandler::KeepIfOn(int quality) {
  // Switching a toggle off is a change too, and must not select its quality.
  if (ToggleOf(quality).IsOn()) Keep(quality);
}

void SettingToggleHandler::Keep(int quality) {
  // Row by quality, the two toggles to release: choosing 1 frees 0 and 2.
  constexpr int Others[][2] = {{1, 2}, {0, 2}, {1, 0}};
  ToggleOf(quality).IsInteractable = false;
  for (const int other : Others[quality]) {
    ToggleOf(other).SetOn(false);
    ToggleOf(other).IsInteractable = true;
  }
}

void SetValuefromSaveData::OnStart() {
  TRN_GameSettings& settings = *TRN_GameSettings::Instance;
  const SaveData& saved = SaveData::Instance();
  settings.SFXSlider->SetValue(saved.SFXVolume);
  settings.MusicSlider->SetValue(saved.MusicVolume);
  Graphicvalue = saved.GraphicsQuality;
  // These follow the sliders, which must hold the saved volumes first.
  settings.SetMusicVolume();
  settings.SetSFXVolume();
  SettingToggle->Set_ValueFromSaveData(Graphicvalue);
}

}  // namespace Kerbside
