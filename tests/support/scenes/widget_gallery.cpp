/*
 * Fills a screen with widgets and shows their events in one line of text at the top.
 * BuildWidgetGallery adds the Reporter, gives it its label and passes it to the helpers, which
 * build two panels and a dialog and tie events to it through Report. The Reporter also writes to
 * the line itself, for instance at start and while Space is held, so the line shows whatever came
 * last. Its Line has to be set by the time OnStart runs.
 */
#include "engine/io/preferences.h"
#include "engine/io/web.h"
#include "engine/scene/scene_loader.h"
#include "engine/scripting.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_builder.h"
#include "support/scenes/test_scenes.h"

namespace Kerbside {
namespace {

// Tells of the widgets, and of what happens to the application.
class Reporter : public Component {
 public:
  void Say(const std::string& text) { Line->SetText(text); }

  Ref<Label> Line;

 private:
  void OnStart() override {
    Preferences::Write("Starts", Preferences::ReadInt("Starts") + 1);
    // Read back from the preferences, so the line shows what the store returns and not a sum kept
    // here.
    Say(Format("Start number {0}", Preferences::ReadInt("Starts")));
  }
  void OnFrame() override {
    if (Input::IsHeld(Key::Space))
      Say(Format("Space for {0:F1} s", _spaceSeconds += Clock::Delta()));
    if (std::exchange(_isOnline, Web::IsReachable()) != _isOnline)
      Say(_isOnline ? "Online" : "Offline");
  }
  void OnApplicationPause(bool isPaused) override { Say(isPaused ? "Away" : "Back again"); }

  // The total over all presses; letting go of Space doesn't reset it.
  float _spaceSeconds = 0;
  bool _isOnline = true;
};

// Says `format` with the event's value.
template <class... Value>
void Report(Event<Value...>& event, Reporter& reporter, const std::string& format) {
  // The format is copied into the handler, as the caller's string may be a temporary. An event
  // without a value leaves the pack empty, so a click just says the text, such as "Went".
  event.Wire(reporter, [format](Reporter& self, const Value&... value) {
    self.Say(Format(format, value...));
  });
}

void AddControls(const UiBuilder& column, Reporter& reporter) {
  const UiBuilder choices = column.AddRow("Choices", 12).Sized({0, 56});
  // The test on the first letter switches on Low and leaves the other two off.
  for (const char* name : {"Low", "Medium", "High"})
    choices.AddChoice(name, name).Sized({128, 0})->SetOn(name[0] == 'L');

  Report(column.AddSwitch("Music", "Music").Sized({0, 48})->OnChanged, reporter, "Music {0}");
  const auto slider = column.AddSlider("Volume").Sized({0, 48});
  const Ref<Image> bar = column.AddProgressBar("Level").Sized({0, 14});
  // Wired before SetValue and the reporter after it, so a change raised by the starting value
  // reaches the bar but isn't reported.
  slider->OnChanged.Wire(bar, [](Image& image, float value) { image.FillAmount = value; });
  slider->SetValue(0.7f);
  Report(slider->OnChanged, reporter, "Volume {0:F1}");
  Report(column.AddTextField("Review", "Tell us more", true).Sized({0, 92})->OnChanged, reporter,
         "Typed [{0}]");

  const UiBuilder icons = column.AddRow("Icons").Sized({0, Theme::ControlHeight});
  Report(icons.AddIconButton("Go", Icons::Play, Emphasis::Primary)->OnClick, reporter, "Went");
  icons.AddIconButton("Yard", Icons::Car)->OnClick.Wire([] { SceneLoader::Load("RenderYard"); });
  icons.AddButton("Locked", "Locked").Sized({160, 0})->IsInteractable = false;
}

void AddLevels(const UiBuilder& panel, Reporter& reporter) {
  const UiBuilder grid = panel.AddScrollingGrid("Levels", {112, 84}).Stretched({24, 24, 16, 170});
  for (int level = 1; level <= 24; ++level) {
    const std::string name = Format("Level {0}", level);
    Report(grid.AddButton(name, Format("{0}", level))->OnClick, reporter, name);
  }

  const SharedTexture checks = Texture::Generate({64, 64}, Texture::Use::Picture, [](Vec2 uv) {
    // Two diagonal quarters get the accent colour and the other two a gradient: (0.25, 0.25) is
    // accent, while (0.75, 0.25) has red 0.75, green 0.25 and full blue.
    return (uv.x < 0.5f) == (uv.y < 0.5f) ? Theme::Accent : Color(uv.x, uv.y, 1, 1);
  });
  panel.AddPicture("Texture", {checks}).At(Anchor::BottomLeft, {24, 32}, {110, 110})->Radius = 22;
  // The byte FF can't occur in valid UTF-8, so the label has to cope with it. The space after it
  // matters, since a hex digit there would be read as part of the escape.
  const std::string text = Format(
      "Wrapped text, with accents (Zoë, Ærø, Київ), an icon {0} and a broken byte \xFF in it.",
      Icons::Star);
  panel.AddLabel("Prose", text, Theme::Aligned(Theme::Caption, Anchor::Left), Theme::MutedInk)
      .At(Anchor::BottomLeft, {154, 32}, {270, 110});
}

// It fades in, as panels do.
SceneObject& AddQuestion(const UiBuilder& screen, Reporter& reporter) {
  const UiBuilder content = screen.AddDialog("Question", "Leave the garage?", {560, 300});
  // AddDialog returns the builder for the content, so the dialog itself is looked up by name,
  // which must match the one given above.
  SceneObject& dialog = *screen.Object().FindChild("Question");
  dialog.Add<CanvasGroup>();
  dialog.SetActive(false);

  content.AddLabel("Text", "The car stays where it is.", Theme::Body, Theme::MutedInk)
      .Stretched({.Bottom = 90});
  const UiBuilder answers =
      content.AddRow("Answers").At(Anchor::Bottom, {}, {496, Theme::ControlHeight});
  // The first pair is spelled out so that the list's type can be deduced; the second then needs
  // only braces.
  for (const auto& [name, emphasis] :
       {std::pair("Stay", Emphasis::Plain), {"Leave", Emphasis::Primary}}) {
    const auto answer = answers.AddButton(name, name, emphasis).Sized({240, 0});
    // The reporter sits on the screen's object and not on the dialog, so hiding the dialog leaves
    // it active to report the choice.
    answer->OnClick.Wire(dialog, [](SceneObject& self) { self.SetActive(false); });
    Report(answer->OnClick, reporter, Format("Chose {0}", name));
  }
  return dialog;
}

}  // namespace

void BuildWidgetGallery() {
  const UiBuilder screen = UiBuilder::NewScreen("Gallery");
  screen.AddBox("Backdrop", Rgb(0x262B5C))->BottomTint = Rgb(0x9A5C86);
  Reporter& reporter = screen.Object().Add<Reporter>();
  reporter.Line =
      screen.AddLabel("Report", "", Theme::Heading).At(Anchor::Top, {0, -24}, {900, 56});

  const UiBuilder panels = screen.AddRow("Panels", 32).At(Anchor::Centre, {}, {1000, 500});
  AddControls(panels.AddPanel("Controls")
                  .Sized({472, 0})
                  .AddColumn("Column", 20)
                  .Stretched(Margins::All(Theme::Padding)),
              reporter);
  AddLevels(panels.AddPanel("Lists").Sized({448, 0}), reporter);

  const auto ask =
      screen.AddButton("Ask", "Open a dialog", Emphasis::Primary).At(Anchor::Bottom, {0, 22});
  ask->OnClick.Wire(AddQuestion(screen, reporter), [](SceneObject& dialog) {
    dialog.SetActive(true);
    // An earlier opening has left the opacity at 1, so it goes back to 0 each time before the
    // fade.
    dialog.Find<CanvasGroup>()->SetOpacity(0);
    Tween::Fade(dialog.Find<CanvasGroup>(), 1, 0.4);
  });
}

}  // namespace Kerbside
