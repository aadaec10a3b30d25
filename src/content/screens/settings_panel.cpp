/*
 * Builds the settings panel on a root screen of its own and lets buttons elsewhere open it. The
 * sliders apply a volume as they move, the quality choices go through a toggle handler, and Save
 * and Discard call TRN_GameSettings. Other code reaches the panel through a static instance and
 * hears of its closing through a static event, so it needs no reference to the panel.
 */
#include "content/screens/settings_panel.h"

#include "content/screens/screen_parts.h"
#include "gamekit/audio/kit_audio.h"
#include "gamekit/screens/game_settings.h"
#include "gameplay/ads/screen_ads.h"
#include "gameplay/ui/saved_settings.h"
#include "packages/touch/key_shortcut.h"

namespace Kerbside {
namespace {

// The panel is created before there is a saved record, whichever scene comes first.
class SavedSettingsLoader final : public Component {
  // InitializeGame has to come first, since Initialize needs the saved record. The component sits
  // on the same object as TRN_GameSettings, or Find would not reach it.
  void OnStart() override {
    GameManager::Instance().InitializeGame();
    Object().Find<TRN_GameSettings>()->Initialize();
  }
};

// A caption, and under it the room for its control.
UiBuilder AddSetting(const UiBuilder& column, const char* caption, float controlHeight) {
  constexpr float CaptionHeight = 40;
  const UiBuilder setting = column.AddGroup(caption).Sized({0, CaptionHeight + controlHeight});
  // The caption hangs from the top edge of the group, and its negative bottom margin stretches it
  // 40 downwards. The control's top margin is the same 40, so the two meet without overlapping.
  setting
      .AddLabel("Caption", caption, Theme::Aligned(Theme::Body, Anchor::TopLeft), Theme::MutedInk)
      .Stretched({.Bottom = -CaptionHeight}, Anchor::TopLeft);
  return setting.AddGroup("Control").Stretched({.Top = CaptionHeight});
}

// It is heard at once.
Ref<Slider> AddVolume(const UiBuilder& column, const char* caption,
                      void (TRN_SFXController::*apply)(float)) {
  const Built<Slider> slider =
      AddSetting(column, caption, 48).AddSlider(Format("{0}Volume", caption)).Stretched();
  // Set before the handler is wired, so this first value is not sent to the audio as a change.
  slider->SetValue(1);
  slider->OnChanged.Wire([apply](float volume) { WithAudio(apply, volume); });
  return slider;
}

// Call it once `low`, `Med` and `Hig` are assigned, because it copies and wires them here.
void AddSavedValues(SceneObject& panel, const TRN_GameSettings& settings) {
  // The handler goes on the parent, the screen itself, which stays active while the panel is
  // hidden.
  SettingToggleHandler& toggles = panel.Parent()->Add<SettingToggleHandler>();
  (toggles.t1 = settings.low)->OnChanged.Wire(toggles, &SettingToggleHandler::Set1);
  (toggles.t2 = settings.Med)->OnChanged.Wire(toggles, &SettingToggleHandler::Set2);
  (toggles.t3 = settings.Hig)->OnChanged.Wire(toggles, &SettingToggleHandler::Set3);
  panel.Add<SetValuefromSaveData>().SettingToggle = toggles;
}

}  // namespace

void BuildSettingsPanel() {
  const UiBuilder screen = UiBuilder::NewScreen("GameSettings", ScreenOrder::Settings);
  TRN_GameSettings& settings = screen.Object().Add<TRN_GameSettings>();
  screen.Object().Add<SavedSettingsLoader>();

  const auto [panel, column] =
      Sheet::AddTo(screen, "SettingsPanel", "Settings", Icons::Settings, 544);
  settings.SettingsPanel = panel;
  settings.MusicSlider = AddVolume(column, "Music", &TRN_SFXController::SetMusicVolume);
  settings.SFXSlider = AddVolume(column, "Effects", &TRN_SFXController::SetSFXVolume);

  const UiBuilder qualities = AddSetting(column, "Graphics", Theme::ControlHeight).AddRow("Row", 8);
  settings.low = qualities.AddChoice("Low", "Low").Sized({104, 0});
  settings.Med = qualities.AddChoice("Medium", "Medium").Sized({132, 0});
  settings.Hig = qualities.AddChoice("High", "High").Sized({104, 0});
  AddSavedValues(panel, settings);
  panel.Add<AdsSetting>();

  // The row is 20 higher than its buttons, which stand at its bottom, so that the extra height
  // separates them from the settings above.
  const Built<StackList> buttons = column.AddRow("Buttons").Sized({0, Theme::ControlHeight + 20});
  buttons->Alignment = Anchor::Bottom;
  constexpr Vec2 Half{170, Theme::ControlHeight};
  Button& discard = *buttons.AddButton("DiscardSettings", "Discard").Sized(Half);
  discard.OnClick.Wire(settings, &TRN_GameSettings::DiscardSettings);
  // Leaving with Escape therefore discards the changes; keeping them takes a press of Save.
  KeyShortcut::Bind(discard, Key::Escape);
  buttons.AddButton("SaveSettings", "Save", Emphasis::Primary)
      .Sized(Half)
      ->OnClick.Wire(settings, &TRN_GameSettings::SaveSettings);
}

void LinkToSettingsPanel(Button& button, Handler<> onClosed) {
  // The instance is looked up at the click and not at the wiring, so the button may be made before
  // the panel, but the panel must exist when it is pressed.
  button.OnClick.Wire([] { TRN_GameSettings::Instance->OpenSettings(/*stopTime=*/false); });
  // The event belongs to the class and not to this button, so `onClosed` also runs when something
  // else opened the panel.
  TRN_GameSettings::OnGameSettingsClosed.Wire(std::move(onClosed));
}

}  // namespace Kerbside
