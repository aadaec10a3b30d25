/*
 * Answers the tracking step at once with -1, and can turn a prompt's status into a stored value
 * and a message.
 */
#include "integrations/privacy/zv_app_tracking.h"

#include "engine/io/preferences.h"
#include "engine/scene/destruction.h"
#include "shared/time_scale_arbiter.h"

namespace Kerbside {

void ZV_AppTracking::Initialize(Handler<int, std::string> onComplete) {
  onComplete(-1, "AppTracking behavior is not needed for Android platform.");
}

void ZV_AppTracking::AuthorizationTrackingReceived(int status) {
  static constexpr const char* Messages[] = {
      "AppTracking authorization not determined.", "AppTracking authorization restricted.",
      "AppTracking authorization denied.", "AppTracking authorization authorized."};
  // The status is also the index of its message; 4 or -1 is neither stored nor answered.
  if (status >= 0 && status < std::ssize(Messages)) {
    Preferences::Write("app_tracking", status);
    Complete(status, Messages[status]);
  }
  Preferences::Save();
}

void ZV_AppTracking::Complete(int status, const std::string& message) {
  // The callback is taken out before it runs, so it is answered once at most.
  std::exchange(_onComplete, {})(status, message);
}

void ZV_AppTracking::OnDestroy() {
  TimeScaleArbiter::Release(AppTrackingTimeScaleKey);
  Destroy(_prePopup);
}

}  // namespace Kerbside
