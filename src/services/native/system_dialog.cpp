#include "services/native/system_dialog.h"

#include <algorithm>

namespace Kerbside {

void SystemDialog::OnCreate() {
  constexpr float Widest = 220;  // of a button
  const int count = static_cast<int>(_alert.Buttons.size()) + (_alert.CancelButton ? 1 : 0);
  const float room = count > 3 ? 776 : 616;
  const float width =
      std::min(Widest, (room + Theme::Gap) / static_cast<float>(count) - Theme::Gap);

  const Built<Image> panel = UiBuilder::MakeScreen(Object(), ScreenOrder::SystemDialog)
                                 .AddBox("Scrim", Theme::Scrim)
                                 .AddPanel("Panel")
                                 .Sized({room + 2 * Theme::Padding, 372});
  panel.AddPicture("Icon", {.Icon = _icon}, Theme::Accent).At(Anchor::Top, {0, -28}, {48, 48});
  panel.AddLabel("Title", _alert.Title, Theme::Heading).At(Anchor::Top, {0, -84}, {room, 52});
  panel.AddLabel("Message", _alert.Message, Theme::Body, Theme::MutedInk)
      .At(Anchor::Top, {0, -142}, {room, 112});

  const UiBuilder row =
      panel.AddRow("Buttons").At(Anchor::Bottom, {0, Theme::Padding}, {room, Theme::ControlHeight});
  if (_alert.CancelButton) {
    _back = AddButton(row, *_alert.CancelButton, count == 1 ? Emphasis::Primary : Emphasis::Plain,
                      width);
  }
  for (const AlertButton& answer : _alert.Buttons) {
    const Ref<Button> button = AddButton(row, answer, Emphasis::Primary, width);
    if (count == 1) _back = button;
  }
}

Ref<Button> SystemDialog::AddButton(const UiBuilder& row, const AlertButton& answer,
                                    Emphasis emphasis, float width) {
  const Built<Button> button =
      row.AddButton(answer.Text, answer.Text, emphasis).Sized({width, Theme::ControlHeight});
  button->OnClick.Wire(this, [this, then = answer.OnChosen] {
    if (Dismiss()) then();
  });
  return button;
}

void SystemDialog::OnFrame() {
  if (_back && WasPressed(Key::Escape)) _back->Click();
}

}  // namespace Kerbside
