#pragma once

#include <cstdint>
#include <string>

#include "engine/core/enum_names.h"
#include "engine/core/handler.h"
#include "services/service.h"

namespace Kerbside {

BOOST_DEFINE_FIXED_ENUM_CLASS(PermissionStatus, int32_t, NotDetermined, Denied, Authorized,
                              Provisional)

struct PermissionOptions {
  bool Badge = false;
  bool Sound = false;
  bool Alert = false;
  bool ProvidesAppNotificationSettings = false;
  // The game explains the question in a dialog of its own before the system asks.
  bool PrePermissionDialog = false;
};

// A reminder that repeats every IntervalSeconds of wall-clock time after it was scheduled.
struct LocalNotification {
  std::string Identifier;
  std::string Title;
  std::string Body;
  double IntervalSeconds = 0;
  bool Repeats = false;
};

// The system's local notifications. Scheduling one with an identifier that is already scheduled
// replaces it. Answers come on a later frame, on the main thread.
class LocalNotifications : public Service<LocalNotifications> {
 public:
  virtual void CancelAllScheduled() = 0;
  virtual void GetPermissionStatus(Handler<PermissionStatus> onAnswer) = 0;
  // Asks the player only while the status is not determined; otherwise answers with it.
  virtual void RequestPermission(PermissionOptions options, Handler<PermissionStatus> onAnswer) = 0;
  // (success, error text): the error is empty on success.
  virtual void Schedule(LocalNotification notification, Handler<bool, std::string> onAnswer) = 0;
};

}  // namespace Kerbside
