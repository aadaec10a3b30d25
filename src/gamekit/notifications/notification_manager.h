#pragma once

#include <string>
#include <vector>

#include "engine/scripting.h"
#include "services/native/local_notifications.h"

namespace Kerbside {

// Schedules the game's reminder: a local notification that repeats every TimeValue hours, titled
// with the product's name and saying one of Messages, picked at random. Each run cancels what the
// last one scheduled, so the first reminder comes TimeValue hours after the latest start. The
// first manager is kept across scenes; a later one destroys its object at once.
class TRN_NotificationManager final : public Component {
 public:
  static inline Ref<TRN_NotificationManager> Instance;
  // One reminder at a time: scheduling again replaces it.
  static constexpr const char* NotificationId = "notification-default";

  // Cancels everything scheduled, then asks for the permission status, asks the player when the
  // question is still open, and schedules the reminder whatever the answer.
  void InitNotificationManager();
  void RequestNotificationPermission();
  // `interval` in seconds.
  void CreateAndScheduleNotification(double interval);
  void CreateAndScheduleDRSNotification(double interval, const std::string& title,
                                        const std::string& message);
  void OnPermissionStatusChange(PermissionStatus newStatus);
  void OnNotificationScheduled(bool success, const std::string& error);
  void UpdateTitleValue();

  double TimeValue = 0;  // hours
  std::vector<std::string> Messages;
  // The reminder itself always takes the product's name.
  std::string Title;

 private:
  void OnCreate() override;
  void OnStart() override { InitNotificationManager(); }

  void OnNotificationSettings(PermissionStatus status);
  void OnPermissionRequestFinished(PermissionStatus status);
  void Schedule(double interval, std::string title, std::string message);
  static void LogNoMessages();
  double ReminderInterval() const { return TimeValue * 3600; }
};

}  // namespace Kerbside
