#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "services/local_service.h"
#include "services/native/local_notifications.h"
#include "services/native/notification_card.h"

namespace Kerbside {

// A reminder with the wall-clock time at which it is next shown.
struct ScheduledNotification {
  std::string Identifier;
  std::string Title;
  std::string Body;
  double IntervalSeconds = 0;
  bool Repeats = false;
  int64_t DueAt = 0;  // milliseconds since 1970 on the engine's wall clock
};

// Keeps the permission and the schedule in Notifications.json in the data folder. There is no
// system service here to show a reminder once the game has quit: a reminder that falls due while
// the game runs is shown on a card at the top of the screen, if the player allowed it, and one
// that fell due while it did not is passed over.
class LocalNotificationCenter final : public LocalService, public LocalNotifications {
 public:
  static constexpr const char* RecordFile = "Notifications.json";

  void CancelAllScheduled() override;
  void GetPermissionStatus(Handler<PermissionStatus> onAnswer) override;
  // The options make no difference here.
  void RequestPermission(PermissionOptions options, Handler<PermissionStatus> onAnswer) override;
  void Schedule(LocalNotification notification, Handler<bool, std::string> onAnswer) override;

  PermissionStatus Status() const { return _status; }
  // In the order in which they were first scheduled.
  const std::vector<ScheduledNotification>& Scheduled() const { return _scheduled; }

 private:
  void OnCreate() override;
  void OnFrame() override;

  void Ask();
  void OnAnswered(PermissionStatus status);
  // Shows what has fallen due, if it may, and moves it on or drops it.
  void PassTime(bool mayShow);
  void Keep() const;

  PermissionStatus _status = PermissionStatus::NotDetermined;
  std::vector<ScheduledNotification> _scheduled;
  std::vector<Handler<PermissionStatus>> _waitingForAnswer;
  Ref<NotificationCard> _card;
};

}  // namespace Kerbside
