#pragma once

#include <string>

#include "engine/scripting.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gamekit/toast/notification_system.h"
#include "shared/singleton.h"

namespace Kerbside {

// The one toast on screen: a message at the top or bottom edge, which slides in, stays for
// `displayTime` of real time whatever the time scale, and fades away. Its object lies under a
// canvas and is inactive while nothing is shown. The first one made is kept; later copies destroy
// their object.
class TRN_NotificationToast final : public SingletonPersistent<TRN_NotificationToast> {
 public:
  static constexpr float AnimationSeconds = 0.25f;  // real time, of the show and of the hide

  // Takes the panel, the text and the rectangle from its object, and the fade from the first
  // canvas group there.
  void Init();
  // Replaces whatever is shown, and starts the time on screen afresh.
  void ShowToast(const std::string& message, NotificationType type, NotificationPosition position);

  float topMargin = 150;  // canvas units from the top edge to the toast
  float bottomMargin = 100;
  float displayTime = 2;  // real seconds on screen, from the start of the show
  Color infoColor = Colors::White;
  Color warningColor = Colors::White;
  Color errorColor = Colors::White;

  Ref<Image> notificationPanel;
  Ref<Label> notificationText;
  Ref<UiRect> rectTransform;
  Ref<CanvasGroup> fade;

 private:
  Routine HideToast();
  // The two halves of the show and hide animation.
  void PlayShow(float restingY, bool isOnScreen);
  void PlayHide();

  float _restingY = 0;  // canvas units from the anchor
  float _scale = 1;     // of the text and the lengths, for the game's orientation
};

}  // namespace Kerbside
