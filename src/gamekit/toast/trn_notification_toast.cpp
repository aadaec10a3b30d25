/*
 * Lays out and animates a single toast view that is reused from message to message. Init finds its
 * parts and leaves it hidden, and has to run before ShowToast. Each show sets colour, edge and
 * size, brings the view in and starts a timer that fades it out again. Messages do not queue: a
 * new one replaces the text and restarts the timer.
 */
#include "gamekit/toast/trn_notification_toast.h"

#include "engine/tween/tween.h"
#include "engine/ui/theme.h"
#include "shared/shared_utils.h"

namespace Kerbside {
namespace {

// Canvas units.
constexpr float SlideDistance = 36;  // from the edge towards the resting place
constexpr float WidestText = 820;
constexpr Vec2 Inset{30, 16};  // around the text
constexpr Vec2 SmallestSize{240, 64};

}  // namespace

void TRN_NotificationToast::Init() {
  notificationPanel = Object().Find<Image>();
  notificationText = Object().FindInChildren<Label>(Inactive::Include);
  rectTransform = Object().Find<UiRect>();
  // The margins stay as they are.
  _scale = SharedUtils::GameOrientation == Orientation::Portrait ? Theme::PortraitScale : 1;
  // Scaled in place, so Init may run just once per view; a second run in portrait would scale the
  // text again.
  notificationText->Style.Size *= _scale;
  const Vec2 inset = Inset * _scale;
  notificationText->Object().FindOrAdd<UiRect>().Stretch({inset.x, inset.y, inset.x, inset.y});
  fade = Object().FindInChildren<CanvasGroup>(Inactive::Include);
  fade->SetOpacity(0);
  Object().SetActive(false);
}

void TRN_NotificationToast::ShowToast(const std::string& message, NotificationType type,
                                      NotificationPosition position) {
  // Drops the previous message's timer. Otherwise a toast shown 1.5 seconds into a 2 second wait
  // would be hidden after half a second.
  StopRoutines();

  switch (type) {
    case NotificationType::Error: notificationPanel->Tint = errorColor; break;
    case NotificationType::Warning: notificationPanel->Tint = warningColor; break;
    case NotificationType::Info: notificationPanel->Tint = infoColor; break;
  }

  const bool isAtBottom = position == NotificationPosition::Bottom;
  const Vec2 edge = isAtBottom ? Anchor::Bottom : Anchor::Top;
  // With anchors and pivot on the same edge, y is the distance from that edge: positive is up from
  // the bottom, negative is down from the top.
  rectTransform->AnchorMin = rectTransform->AnchorMax = rectTransform->Pivot = edge;
  const float restingY = isAtBottom ? bottomMargin : -topMargin;

  // A pill as long as its text, which wraps only beyond WidestText.
  notificationText->SetText(message);
  const Vec2 text = notificationText->LaidOut(Vec2(WidestText, 1000) * _scale).Extent().Size();
  // At scale 1, a text of 100 by 20 becomes 160 by 52 with its insets and is raised to 240 by 64;
  // one of 400 by 40 gives 460 by 72.
  rectTransform->Size = glm::max(SmallestSize * _scale, glm::ceil(text) + 2.0f * Inset * _scale);

  // Read before the object is activated and before PlayShow stores the new resting place. A toast
  // moving to the other edge counts as not on screen and slides in afresh.
  const bool isOnScreen = Object().IsActive() && restingY == _restingY;
  Object().SetActive(true);
  PlayShow(restingY, isOnScreen);
  Run(HideToast());
}

Routine TRN_NotificationToast::HideToast() {
  co_await WaitRealSeconds(displayTime);
  PlayHide();
}

// Slides in from the edge, unless it is still there from the last show.
void TRN_NotificationToast::PlayShow(float restingY, bool isOnScreen) {
  // A fade-out still under way would work against the fade-in started below.
  Tween::StopAll(fade);
  Tween::StopAll(Object());
  _restingY = restingY;
  if (!isOnScreen) {
    // The start lies nearer the edge: at scale 1, a resting y of 40 starts from 4, and one of -40
    // from -4.
    const float towardsEdge = (restingY > 0 ? -SlideDistance : SlideDistance) * _scale;
    Object().SetLocalPosition({0, restingY + towardsEdge, 0});
    fade->SetOpacity(0);
  }
  // Real time, so the toast also moves at normal speed while the game's time scale is lowered.
  Tween::Fade(fade, 1, AnimationSeconds).InRealTime();
  Tween::MoveLocalY(Object(), restingY, AnimationSeconds).InRealTime();
}

void TRN_NotificationToast::PlayHide() {
  Tween::Fade(fade, 0, AnimationSeconds).InRealTime().OnComplete(this, [this] {
    // Happens once the fade is done. Until then the object is active, so a new message at the same
    // edge fades back in from the current opacity without a slide.
    Object().SetActive(false);
  });
}

}  // namespace Kerbside
