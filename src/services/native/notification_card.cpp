#include "services/native/notification_card.h"

#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/scene/destruction.h"
#include "engine/tween/tween.h"
#include "engine/ui/ui_builder.h"

namespace Kerbside {
namespace {

constexpr float FadeSeconds = 0.25f;  // real time
constexpr Vec2 CardSize{580, 120};
constexpr float TextLeft = 112;  // from the card's left edge, past the icon
constexpr float TextWidth = CardSize.x - TextLeft - 24;

}  // namespace

void NotificationCard::OnCreate() {
  const Built<Canvas> screen = UiBuilder::MakeScreen(Object(), Order);
  _group = Object().Add<CanvasGroup>();
  _group->SetOpacity(0);

  const Built<Image> card = screen.AddPanel("Card").At(Anchor::Top, {0, -20}, CardSize);
  card->Radius = Theme::ControlRadius + 6;
  card.Object().Add<Button>().OnClick.Wire(this, &NotificationCard::Go);

  const Built<Image> icon =
      card.AddBox("Icon", Theme::Accent, Theme::ControlRadius).At(Anchor::Left, {24, 0}, {68, 68});
  icon->BottomTint = Theme::DeepAccent;
  icon->CatchesPointer = false;
  icon.AddPicture("Glyph", {.Icon = Icons::Car}, Theme::InkOnAccent)
      .Stretched({}, Vec2(0.2f), Vec2(0.8f));

  const auto leftAligned = [](TextStyle style) { return Theme::Aligned(style, Anchor::Left); };
  card.AddLabel("App", Format("{0}  \u00b7  now", Application::ProductName),
                leftAligned(Theme::Caption), Theme::MutedInk)
      .At(Anchor::TopLeft, {TextLeft, -14}, {TextWidth, 24});
  card.AddLabel("Title", _title, leftAligned(Theme::Action))
      .At(Anchor::TopLeft, {TextLeft, -40}, {TextWidth, 30});
  TextStyle body = Theme::Aligned(Theme::Body, Anchor::TopLeft);
  body.Size = 21;
  card.AddLabel("Body", _body, body, Theme::MutedInk)
      .At(Anchor::TopLeft, {TextLeft, -72}, {TextWidth, 40});

  Tween::Fade(_group, 1, FadeSeconds).InRealTime();
  Run(Linger());
}

Routine NotificationCard::Linger() {
  co_await WaitRealSeconds(FadeSeconds + ShownSeconds);
  Tween::Fade(_group, 0, FadeSeconds).InRealTime().OnComplete(this, &NotificationCard::Go);
}

void NotificationCard::Go() { Destroy(Object()); }

}  // namespace Kerbside
