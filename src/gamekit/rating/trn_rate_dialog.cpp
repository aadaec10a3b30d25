/*
 * Runs the rating and feedback panels and posts what the player enters. Init must come first, as
 * it wires the controls and loads the user id that each post carries. A good rating goes straight
 * to the posting routine, while a lower one opens the feedback panel, from which the player can
 * send a text or skip. Two flags steer this: skipFeedback marks the next post as a rating alone,
 * and skipRating marks a feedback panel opened without a rating. The rating is stored only after a
 * successful post, and that stored value later decides whether skipping still has something to
 * send.
 */
#include "gamekit/rating/trn_rate_dialog.h"

#include <cmath>

#include "engine/core/application.h"
#include "engine/io/preferences.h"
#include "engine/io/web_request.h"
#include "gamekit/events_manager.h"
#include "gamekit/rating/rate_system.h"
#include "gamekit/rating/review_request.h"
#include "gamekit/settings/trn_settings.h"
#include "gamekit/toast/notification_system.h"
#include "shared/kit_log.h"

namespace Kerbside {
namespace {

// Under another key, players who already have an id would be given a new one.
constexpr const char* UserIdKey = "UserId";
constexpr const char* RatingKey = "Rating";
constexpr int UnassignedProject = -1;

// The dialog's method takes the place of the event's run-time listeners.
template <class... Arguments, class Method>
void Rewire(Event<Arguments...>& event, TRN_RateDialog* dialog, Method method) {
  // Without this, a second Init would make one click run the method twice.
  event.RemoveAllListeners();
  event.Add(dialog, method);
}

void Show(const Ref<SceneObject>& object, bool isShown) {
  // A part that the scene left unset is passed over.
  if (object) object->SetActive(isShown);
}

}  // namespace

void TRN_RateDialog::Init() {
  Rewire(ratingSlider->OnChanged, this, &TRN_RateDialog::OnRatingValueChanged);
  Rewire(submitratingButton->OnClick, this, &TRN_RateDialog::SubmitRating);
  Rewire(submitFeedbackButton->OnClick, this, &TRN_RateDialog::SubmitFeedback);
  Rewire(reviewInputField->OnChanged, this, &TRN_RateDialog::OnFeedbackValueChanged);
  Rewire(closeRateButton->OnClick, this, &TRN_RateDialog::CloseRateDialog);
  Rewire(closeFeedbackButton->OnClick, this, &TRN_RateDialog::CloseFeedbackDialog);
  Rewire(skipFeedbackButton->OnClick, this, &TRN_RateDialog::SkipFeedback);
  // Wiring alone reports no value, so the rating and the stars are taken from the slider by hand.
  OnRatingValueChanged(ratingSlider->Value());

  for (const Ref<SceneObject>& part : {bgPanel, ratingPanel, feedbackPanel, loaderObject}) {
    Show(part, false);
  }
  if (rateButton) rateButton->Object().SetActive(false);

  // The id is made once and saved at once, so that later runs post under the same one.
  if (!Preferences::Has(UserIdKey)) {
    Preferences::Write(UserIdKey, RateSystem::GenerateRandomUserId());
    Preferences::Save();
  }
  userId = Preferences::ReadText(UserIdKey);
}

void TRN_RateDialog::ShowRateDialog() {
  currentRating = Preferences::ReadInt(RatingKey);
  if (!reviewInputField->Text().empty()) reviewInputField->SetText("");
  ratingSlider->SetValue(static_cast<float>(currentRating));
  // Drawn here as well, so the stars are right even if the slider already had this value and
  // reports no change.
  UpdateStars(currentRating);
  ShowPanel(ratingPanel);
  EventsManager::GenericDesignEvent("rateus_open");
}

void TRN_RateDialog::ShowFeedbackDialog(bool onItsOwn) {
  // The button stays off until OnFeedbackValueChanged sees some text.
  submitFeedbackButton->IsInteractable = false;
  ShowPanel(feedbackPanel);
  skipRating = onItsOwn;
  EventsManager::GenericDesignEvent("feedback_open");
}

// A rating-only post that was under way when the panel opened has already taken its copy.
void TRN_RateDialog::ShowPanel(const Ref<SceneObject>& panel) {
  // SubmitRating and SkipFeedback leave this flag set. Without the reset, a text written in a
  // panel opened later would be treated as a rating-only post and cleared before it is sent.
  skipFeedback = false;
  Show(loaderObject, false);
  Show(bgPanel, true);
  Show(ratingPanel, panel == ratingPanel);
  Show(feedbackPanel, panel == feedbackPanel);
}

void TRN_RateDialog::CloseRateDialog() {
  for (const Ref<SceneObject>& part : {loaderObject, ratingPanel, bgPanel}) Show(part, false);
  EventsManager::GenericDesignEvent("rateus_close");
}

void TRN_RateDialog::CloseFeedbackDialog() {
  for (const Ref<SceneObject>& part : {loaderObject, feedbackPanel, bgPanel}) Show(part, false);
  // The next opening starts with an empty field, and a rating-only post relies on this to carry no
  // text.
  if (!reviewInputField->Text().empty()) reviewInputField->SetText("");
  EventsManager::GenericDesignEvent("feedback_close");
}

void TRN_RateDialog::SubmitRating() {
  TRNLog::Info("Current Rating: {0}", currentRating);
  // With 3 stars the feedback panel opens and currentRating is kept for its post; with 4 the post
  // goes now. Closing comes before showing, because both panels share the background that closing
  // hides.
  if (currentRating < GoodRating) {
    CloseRateDialog();
    ShowFeedbackDialog(false);
  } else {
    // Must be set before the routine starts, which copies it first.
    skipFeedback = true;
    SubmitFeedback();
  }
  EventsManager::GenericDesignEvent("rateus_submited");
}

void TRN_RateDialog::SkipFeedback() {
  // After a low rating, skipping still sends the stars if they differ from the last ones sent: 3
  // with 2 stored is posted, 3 with 3 stored only closes the panels.
  if (!skipRating && Preferences::ReadInt(RatingKey) != currentRating) {
    skipFeedback = true;
    SubmitFeedback();
  } else {
    CloseRateDialog();
    CloseFeedbackDialog();
  }
}

void TRN_RateDialog::SubmitFeedback() {
  TRNLog::Info("Submitting Rating: {0} Feedback: {1}", currentRating, reviewInputField->Text());
  Run(SubmitFeedbackRoutine());
}

void TRN_RateDialog::OnRatingValueChanged(float value) {
  // 3.5 becomes 4 and counts as a good rating, while 2.5 becomes 2.
  currentRating = static_cast<int>(std::nearbyint(value));  // the default rounding: to even
  UpdateStars(currentRating);
}

void TRN_RateDialog::OnFeedbackValueChanged(const std::string& value) {
  submitFeedbackButton->IsInteractable = !value.empty();
}

void TRN_RateDialog::UpdateStars(int rating) {
  for (size_t i = 0; i < starImages.size(); ++i) {
    // A rating of 3 fills the images at 0, 1 and 2, and a rating of 0 fills none. The cast keeps
    // the comparison signed.
    starImages[i]->Shows = static_cast<int>(i) < rating ? filledStar : defaultStar;
  }
}

Routine TRN_RateDialog::SubmitFeedbackRoutine() {
  // What the panels show may change while the answer is awaited.
  const bool isRatingOnly = skipFeedback;
  if (isRatingOnly) {
    // Closing comes before the post is built: it empties the text field, so the review sent with a
    // bare rating is empty.
    CloseRateDialog();
    CloseFeedbackDialog();
  } else {
    Show(loaderObject, true);
  }
  if (TRNSettings::GetProjectID() == UnassignedProject) {
    TRNLog::Error("Project Id hasn't been assigned. Please sync this project !");
    co_return;
  }

  // These values are taken before the wait, so moving the slider meanwhile does not alter what was
  // sent.
  const ReviewPost post{.ProjectId = TRNSettings::GetProjectID(),
                        .Platform = TRNSettings::GetPlatform(),
                        .Version = Application::Version,
                        .Signature = TRNSettings::GetSignature(),
                        .UserId = userId,
                        .Rating = currentRating,
                        .Review = reviewInputField->Text()};
  const WebRequest request(ReviewQuery(post));
  co_await request.Finished();

  if (request.Result() == WebResult::Success) {
    RateSystem::OnFeedbackSubmitted.Raise();
    NotificationSystem::ShowToast(
        isRatingOnly ? "Thank you for your rating." : "Thank you for your feedback.",
        NotificationType::Info, NotificationPosition::Bottom);
    // The rating that was posted is stored, not currentRating, which may have changed during the
    // wait.
    Preferences::Write(RatingKey, post.Rating);
    Preferences::Save();
    TRNLog::Info("Feedback submitted successfully");
    EventsManager::GenericDesignEvent("feedback_submitted");
  } else if (request.Result() == WebResult::ProtocolError) {
    // The stored rating stays as it was, so a later skip can still find the new one unsent and
    // post it.
    ShowFailureToast();
    TRNLog::Error("Error while submitting feedback: {0}", request.ErrorText());
  } else {
    // A body that could not be kept counts as no answer at all.
    TRNLog::Error("Error while submitting feedback: {0}", request.ErrorText());
    CloseRateDialog();
    CloseFeedbackDialog();
    ShowFailureToast();
    // This branch has closed the panels itself, so it leaves before the shared closing below.
    co_return;
  }
  // Closing also hides the loader that was shown for written feedback.
  CloseRateDialog();
  CloseFeedbackDialog();
}

void TRN_RateDialog::ShowFailureToast() {
  NotificationSystem::ShowToast("Failed. Try again Later !", NotificationType::Error,
                                NotificationPosition::Bottom);
}

}  // namespace Kerbside
