#pragma once

#include <string>
#include <vector>

#include "engine/scripting.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "shared/singleton.h"

namespace Kerbside {

// The star rating and the written feedback, posted to the backend with the player's anonymous id.
// Four or five stars are sent at once; fewer lead to the feedback panel. The player is thanked in a
// toast, and the last rating that reached the backend is kept in the preferences as "Rating". The
// first dialog made is kept across scenes; later copies destroy their object.
class TRN_RateDialog final : public SingletonPersistent<TRN_RateDialog> {
 public:
  static constexpr int GoodRating = 4;  // stars that need no written feedback

  // Wires the controls, hides everything and makes the user id if there is none yet.
  void Init();

  void ShowRateDialog();
  // `onItsOwn`: opened on its own, and not after a low rating.
  void ShowFeedbackDialog(bool onItsOwn);
  void CloseRateDialog();
  void CloseFeedbackDialog();

  // The buttons.
  void SubmitRating();
  void SubmitFeedback();
  // Posts a changed rating without feedback; otherwise only closes.
  void SkipFeedback();

  // Halves go to the even neighbour.
  void OnRatingValueChanged(float value);
  void OnFeedbackValueChanged(const std::string& value);
  void UpdateStars(int rating);

  Ref<SceneObject> ratingPanel;
  Ref<SceneObject> feedbackPanel;
  Ref<SceneObject> bgPanel;
  Ref<Slider> ratingSlider;
  std::vector<Ref<Image>> starImages;  // in order, from the first star
  Sprite defaultStar;
  Sprite filledStar;
  Ref<Button> submitratingButton;
  Ref<Button> closeRateButton;
  Ref<TextField> reviewInputField;
  Ref<Button> submitFeedbackButton;
  Ref<Button> skipFeedbackButton;
  Ref<Button> closeFeedbackButton;
  Ref<SceneObject> loaderObject;
  Ref<Button> rateButton;  // optional; hidden at Init

  int currentRating = 0;
  std::string userId;
  // The next post is a rating only: the panels close before it goes.
  bool skipFeedback = false;
  bool skipRating = false;

 private:
  Routine SubmitFeedbackRoutine();
  static void ShowFailureToast();
  void ShowPanel(const Ref<SceneObject>& panel);
};

}  // namespace Kerbside
