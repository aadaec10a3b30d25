/*
 * The controls hold the values being edited and SaveData holds the accepted ones. Saving copies
 * the controls into SaveData, writes it and applies them; discarding copies SaveData back into the
 * controls. Both end in CloseSettings.
 */
#include "gamekit/screens/game_settings.h"

#include "engine/core/screen.h"
#include "engine/core/static_reset.h"
#include "gamekit/audio/kit_audio.h"
#include "gamekit/save/save_data.h"
#include "gamekit/save/save_system.h"
#include "gamekit/settings/trn_settings.h"

namespace Kerbside {

Event<> TRN_GameSettings::OnGameSettingsClosed;

namespace {

const StaticReset resetListeners(TRN_GameSettings::OnGameSettingsClosed);

}  // namespace

void TRN_GameSettings::OnCreate() {
  if (Instance) return DestroyImmediate(Object());
  Instance = this;
  Object().KeepAcrossScenes();
  SettingsPanel->SetActive(false);
}

void TRN_GameSettings::OpenSettings(bool stopTime) {
  SettingsPanel->SetActive(true);
  ButtonPressed();
  if (stopTime) Clock::SetScale(TRNSettings::GetPauseTimeScale());
}

void TRN_GameSettings::CloseSettings() {
  // The clock is restored before the event is raised, so listeners run at the default time scale
  // while the panel is still active.
  Clock::SetScale(TRNSettings::GetDefaultTimeScale());
  OnGameSettingsClosed.Raise();
  ButtonPressed();
  SettingsPanel->SetActive(false);
}

void TRN_GameSettings::SaveSettings() {
  Log::Info("eNTER IN sAVE sETTING");
  SaveData& saved = SaveData::Instance();
  saved.MusicVolume = MusicSlider->Value();
  saved.SFXVolume = SFXSlider->Value();
  // With no toggle on, the quality saved before is kept.
  saved.GraphicsQuality = ChosenQuality().value_or(saved.GraphicsQuality);
  TRN_SaveSystem::SaveProgress();

  SetGraphicsQuality();
  SetMusicVolume();
  SetSFXVolume();
  CloseSettings();
}

void TRN_GameSettings::DiscardSettings() {
  LoadStoredValues();
  CloseSettings();
}

void TRN_GameSettings::LoadStoredValues() {
  MusicSlider->SetValue(SaveData::Instance().MusicVolume);
  SFXSlider->SetValue(SaveData::Instance().SFXVolume);
  ShowQuality(SaveData::Instance().GraphicsQuality);
  WithAudio(&TRN_SFXController::LoadDefaultVolumes);
  SetGraphicsQuality();
}

void TRN_GameSettings::ShowQuality(int quality) {
  const auto toggles = TogglesByQuality();
  // A saved quality outside 0 to 2 has no toggle. The toggles then stay as they are, and
  // LoadStoredValues goes on to apply whichever one is on.
  if (quality < 0 || quality >= std::ssize(toggles)) return;
  Screen::SetQuality(quality);
  // The wanted toggle goes on before the loop turns the others off, so at no step are all of them
  // off.
  toggles[quality]->SetOn(true);
  for (const Ref<Toggle>& toggle : toggles) toggle->SetOn(toggle == toggles[quality]);
}

std::optional<int> TRN_GameSettings::ChosenQuality() const {
  const auto toggles = TogglesByQuality();
  // Counting down lets the higher quality win: with low and Hig both on, the result is 2.
  for (int quality = std::ssize(toggles) - 1; quality >= 0; --quality) {
    if (toggles[quality]->IsOn()) return quality;
  }
  return std::nullopt;
}

void TRN_GameSettings::SetGraphicsQuality() {
  if (const std::optional<int> quality = ChosenQuality()) Screen::SetQuality(*quality);
}

void TRN_GameSettings::SetMusicVolume() {
  if (!GameManager::IsSFXControllerAvailable()) return;
  Log::Info("Enter IN IsSFXControllerAvailable");
  TRN_SFXController::Instance->SetMusicVolume(MusicSlider->Value());
}

void TRN_GameSettings::SetSFXVolume() {
  WithAudio(&TRN_SFXController::SetSFXVolume, SFXSlider->Value());
}

void TRN_GameSettings::ButtonPressed() { PlayButtonSound(); }

}  // namespace Kerbside
