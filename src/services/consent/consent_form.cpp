/*
 * Shows a panel with a switch for each choice and a row of buttons, and raises OnAnswered with the
 * final choices. OnCreate builds everything from _questions, _palette and _choices, so these must
 * be set before it runs. The switches write straight into _choices, and each button ends in
 * Answer, which may first overwrite them all with one value.
 */
#include "services/consent/consent_form.h"

namespace Kerbside {
namespace {

constexpr float Width = 820;
constexpr float HeadHeight = 160;
constexpr float SwitchHeight = 60;
constexpr float FootHeight = Theme::ControlHeight + Theme::Padding + 24;

// The pill needs an Image of its own and a child called "Knob" that has one too.
void Recolour(SceneObject& pill, Color track, Color knob) {
  pill.Find<Image>()->Tint = track;
  pill.FindChild("Knob")->Find<Image>()->Tint = knob;
}

}  // namespace

void ConsentForm::OnCreate() {
  constexpr float Inset = Theme::Padding;
  // The panel grows with the list: three choices add 180 to the fixed head and foot.
  const float listHeight = SwitchHeight * static_cast<float>(_choices.size());
  const Built<Image> panel = UiBuilder::MakeScreen(Object(), ScreenOrder::SystemDialog)
                                 .AddBox("Scrim", Theme::Scrim)
                                 .AddPanel("Panel")
                                 .Sized({Width, HeadHeight + listHeight + FootHeight});
  panel->Tint = _palette.GlobalBackground;
  panel->BorderColor = _palette.Divider;

  panel.AddPicture("Icon", {.Icon = Icons::Shield}, _palette.InfoButtonForeground)
      .At(Anchor::TopLeft, {Inset, -30}, {40, 40});
  panel
      .AddLabel("Title", _questions.Title, Theme::Aligned(Theme::Heading, Anchor::Left),
                _palette.TitleText)
      .At(Anchor::TopLeft, {Inset + 54, -24}, {Width - 2 * Inset - 54, 52});
  panel
      .AddLabel("Explanation", _questions.Explanation, {.Size = 20, .Alignment = Anchor::TopLeft},
                _palette.BodyText)
      .At(Anchor::TopLeft, {Inset, -84}, {Width - 2 * Inset, 60});

  // Insets of the head and foot heights leave exactly listHeight for the well, because the panel's
  // height is the sum of the three.
  const UiBuilder list = panel.AddBox("Well", _palette.TabBackground, Theme::ControlRadius)
                             .Stretched({Inset, HeadHeight, Inset, FootHeight})
                             .AddColumn("Switches", 0)
                             .Stretched({.Left = 20, .Right = 20});
  for (size_t index = 0; index < _choices.size(); ++index) AddSwitch(list, index);

  const UiBuilder row = panel.AddRow("Buttons").At(Anchor::Bottom, {0, Inset},
                                                   {Width - 2 * Inset, Theme::ControlHeight});
  if (_questions.AllOff) AddButton(row, *_questions.AllOff, false);
  AddButton(row, {"SaveChoices", "Save choices"}, std::nullopt);
  if (_questions.AllOn) AddButton(row, *_questions.AllOn, true);
}

void ConsentForm::AddSwitch(const UiBuilder& list, size_t index) {
  // Switches and _choices run in parallel, so there must be a question for every choice.
  const auto& [name, text] = _questions.Switches[index];
  const Built<Toggle> toggle = list.AddSwitch(name, text).Sized({0, SwitchHeight});
  const Ref<Label> label = toggle.Object().FindInChildren<Label>();
  label->Ink = _palette.BodyText;
  label->Style.Size = 22;
  Recolour(*toggle->ShownWhenOff, _palette.ToggleInactive, _palette.ButtonDisabledText);
  Recolour(*toggle->ShownWhenOn, _palette.ToggleActive, Colors::White);
  // The line sits at the top edge of each switch but the first, so three switches have two lines
  // between them.
  if (index > 0)
    toggle.AddBox("Divider", _palette.Divider).Stretched({.Bottom = -1}, Anchor::TopLeft);

  // Set before the handler is wired, so that OnChanged reports only what comes after the starting
  // value.
  toggle->SetOn(_choices[index]);
  // The index is captured by value, as it must outlast the loop in OnCreate. _choices must not
  // shrink while the form is open.
  toggle->OnChanged.Wire(this, [this, index](bool isOn) { _choices[index] = isOn; });
}

// Saying no to everything is as easy and as plain to see as saying yes.
void ConsentForm::AddButton(const UiBuilder& row, ConsentQuestions::Item item,
                            std::optional<bool> all) {
  const Built<Button> button =
      row.AddButton(item.Name, item.Text).Sized({241, Theme::ControlHeight});
  const Ref<Image> face = button.Object().Find<Image>();
  // This tests whether `all` holds a value, not which one. False for all off is therefore filled
  // just like true for all on, and only the save button, with no value, gets the plainer face.
  face->Tint = all ? _palette.ButtonBackground : _palette.TabBackground;
  face->BorderColor = _palette.ButtonBackground;
  button.Object().FindInChildren<Label>()->Ink = all ? _palette.ButtonText : _palette.TabText;
  button->OnClick.Wire(this, [this, all] { Answer(all); });
}

void ConsentForm::Answer(std::optional<bool> all) {
  // If Dismiss returns false, the choices stay as they are and no answer is raised.
  if (!Dismiss()) return;
  // Without a value the switches stand as the player left them. Otherwise the list keeps its
  // length and each entry becomes *all.
  if (all) _choices.assign(_choices.size(), *all);

  OnAnswered.Raise(_choices);
}

}  // namespace Kerbside
