/*
 * Puts up a single screen for trying out the rating dialogs and the toasts by hand, with a button
 * for each dialog and one for each pairing of toast type and position. A component on the screen's
 * own object recounts the lines of the backend's review file at start and after each feedback
 * event, and writes the number to a label. That label has to be assigned by the time OnStart runs,
 * because OnStart already writes to it.
 */
#include <fstream>

#include "content/art/skyline.h"
#include "engine/core/screen.h"
#include "engine/io/folders.h"
#include "engine/scripting.h"
#include "engine/ui/ui_builder.h"
#include "gamekit/rating/rate_system.h"
#include "gamekit/settings/trn_settings.h"
#include "gamekit/toast/notification_system.h"
#include "services/backend/local_backend.h"
#include "shared/shared_utils.h"
#include "support/scenes/test_scenes.h"

namespace Kerbside {
namespace {

// Opens the dialog for the screen's shape, and tells how many reviews the backend has kept.
class KitYard final : public Component {
 public:
  Ref<Label> State;

 private:
  void OnStart() override {
    TRNSettings::OverrideSharedData();
    const PixelSize screen = Screen::Size();
    // A square screen counts as Landscape, since y must be greater than x for Portrait.
    SharedUtils::GameOrientation =
        screen.y > screen.x ? Orientation::Portrait : Orientation::Landscape;
    RateSystem::OnFeedbackSubmitted.Add(this, &KitYard::CountReviews);
    CountReviews();
  }

  void CountReviews() {
    // If the file can't be opened, the first getline fails and the count stays 0.
    std::ifstream file(Folders::Data() / LocalBackend::ReviewFile);
    int lines = 0;
    for (std::string line; std::getline(file, line);) ++lines;
    State->SetText(Format("Reviews on file: {0}", lines));
  }
};

struct ToastCase {
  NotificationType Type;
  const char* Message;
};

constexpr ToastCase Toasts[] = {
    {NotificationType::Info, "Your car is in the garage."},
    {NotificationType::Warning, "The police are on their way!"},
    {NotificationType::Error, "The job could not be saved."},
};

}  // namespace

void BuildKitYard() {
  const UiBuilder screen = UiBuilder::NewScreen("KitYard");
  screen.Add<Skyline>("Skyline");
  KitYard& yard = screen.Object().Add<KitYard>();
  screen.AddLabel("Title", "Kit yard", Theme::Heading).At(Anchor::Top, {0, -40}, {600, 52});
  yard.State = screen.AddLabel("State", "", Theme::Body, Theme::MutedInk)
                   .At(Anchor::Top, {0, -96}, {600, 36});

  const UiBuilder dialogs =
      screen.AddRow("Dialogs").At(Anchor::Centre, {0, 60}, {536, Theme::ControlHeight});
  dialogs.AddButton("Rate", "Rate the game", Emphasis::Primary)
      ->OnClick.Wire(&RateSystem::ShowRatePopup);
  dialogs.AddButton("Feedback", "Give feedback")->OnClick.Wire(&RateSystem::ShowFeedbackPopup);

  // The size fits three cells across and two down: 3 × 200 + 2 × 12 = 624 and 2 × 56 + 12 = 124.
  // Another entry in Toasts needs a new size.
  const UiBuilder toasts =
      screen.AddGrid("Toasts", {200, 56}, 12).At(Anchor::Centre, {0, -70}, {624, 124});
  for (const NotificationPosition position :
       {NotificationPosition::Top, NotificationPosition::Bottom}) {
    for (const ToastCase& toast : Toasts) {
      const std::string name = Format("{0} {1}", toast.Type, position);
      // Both are captured by value because the handler outlives the loop.
      toasts.AddButton(name, name)->OnClick.Wire([toast, position] {
        NotificationSystem::ShowToast(toast.Message, toast.Type, position);
      });
    }
  }
}

}  // namespace Kerbside
