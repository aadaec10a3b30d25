/*
 * Keeps one repeating reminder scheduled through callbacks from the system's notification service.
 * The start leads to InitNotificationManager, whose status answer arrives in
 * OnNotificationSettings and leads on to scheduling. If the player is asked for permission, that
 * answer comes back separately and can schedule once more. Both ways of building a reminder meet
 * in Schedule, whose outcome is only logged.
 */
#include "gamekit/notifications/notification_manager.h"

#include "engine/core/application.h"
#include "engine/core/random.h"
#include "shared/shared_utils.h"

namespace Kerbside {

using QuorvikGames::Shared::SharedUtils;

void TRN_NotificationManager::OnCreate() {
  if (Instance) return DestroyImmediate(Object());
  Instance = this;
  Object().KeepAcrossScenes();
}

// Without a message there is no reminder to ask about.
void TRN_NotificationManager::InitNotificationManager() {
  if (Messages.empty()) return LogNoMessages();
  LocalNotifications& notifications = LocalNotifications::Get();
  notifications.CancelAllScheduled();
  notifications.GetPermissionStatus({this, &TRN_NotificationManager::OnNotificationSettings});
}

void TRN_NotificationManager::OnNotificationSettings(PermissionStatus status) {
  // The request is answered through its own callback, so the reminder below is scheduled without
  // waiting for the player.
  if (status == PermissionStatus::NotDetermined) RequestNotificationPermission();
  // Denied too: the system decides whether a reminder is shown.
  CreateAndScheduleNotification(ReminderInterval());
}

void TRN_NotificationManager::RequestNotificationPermission() {
  const PermissionOptions options{.Badge = true,
                                  .Sound = true,
                                  .Alert = true,
                                  .ProvidesAppNotificationSettings = true,
                                  .PrePermissionDialog = true};
  LocalNotifications::Get().RequestPermission(
      options, {this, &TRN_NotificationManager::OnPermissionRequestFinished});
}

void TRN_NotificationManager::OnPermissionRequestFinished(PermissionStatus status) {
  SharedUtils::ShowMessage_TRN("Request for access finished.");
  SharedUtils::ShowMessage_TRN("Notification access status: " + EnumName(status));
  OnPermissionStatusChange(status);
}

void TRN_NotificationManager::OnPermissionStatusChange(PermissionStatus newStatus) {
  // A reminder may already be scheduled by now. The shared identifier makes this one replace it,
  // with a newly picked message and the interval starting again. Any other status leaves things as
  // they are.
  if (newStatus == PermissionStatus::Authorized) CreateAndScheduleNotification(ReminderInterval());
}

void TRN_NotificationManager::CreateAndScheduleNotification(double interval) {
  // Tested here as well as in InitNotificationManager because this method is public and can be
  // called directly; with an empty list there would be no message to pick.
  if (Messages.empty()) return LogNoMessages();
  const std::string& message = Messages[Random::Index(static_cast<int>(Messages.size()))];
  Schedule(interval, std::string(Application::ProductName), message);
}

// Takes the caller's own title and text, so it works with Messages empty. It shares the reminder's
// identifier and therefore takes the reminder's place instead of standing beside it.
void TRN_NotificationManager::CreateAndScheduleDRSNotification(double interval,
                                                               const std::string& title,
                                                               const std::string& message) {
  Schedule(interval, title, message);
}

// The interval is in seconds: a TimeValue of 24 hours arrives here as 86400. The strings are taken
// by value so that they can be moved into the request.
void TRN_NotificationManager::Schedule(double interval, std::string title, std::string message) {
  LocalNotifications::Get().Schedule({.Identifier = NotificationId,
                                      .Title = std::move(title),
                                      .Body = std::move(message),
                                      .IntervalSeconds = interval,
                                      .Repeats = true},
                                     {this, &TRN_NotificationManager::OnNotificationScheduled});
}

void TRN_NotificationManager::OnNotificationScheduled(bool success, const std::string& error) {
  SharedUtils::ShowMessage_TRN(
      success ? "Request to schedule notification finished successfully."
              : "Request to schedule notification failed with error. Error: " + error);
}

void TRN_NotificationManager::LogNoMessages() {
  Log::Error("No notification messages have been defined in the inspector !");
}

void TRN_NotificationManager::UpdateTitleValue() { Title = Application::ProductName; }

}  // namespace Kerbside
