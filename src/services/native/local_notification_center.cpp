#include "services/native/local_notification_center.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <set>

#include "engine/core/application.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/io/folders.h"
#include "engine/scene/destruction.h"
#include "services/native/kept_record.h"
#include "services/native/system_ui.h"

namespace Kerbside {

BOOST_DESCRIBE_STRUCT(ScheduledNotification, (),
                      (Identifier, Title, Body, IntervalSeconds, Repeats, DueAt))

namespace {

constexpr const char* Record = "record of notifications";
constexpr double LongestInterval = 100 * 365.25 * 24 * 3600;  // seconds, a century

struct NotificationRecord {
  PermissionStatus Status = PermissionStatus::NotDetermined;
  std::vector<ScheduledNotification> Scheduled;
};
BOOST_DESCRIBE_STRUCT(NotificationRecord, (), (Status, Scheduled))

std::filesystem::path RecordPath() { return Folders::Data() / LocalNotificationCenter::RecordFile; }

int64_t WallMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(Clock::WallNow().time_since_epoch()).count();
}

bool IsSoundInterval(double seconds) { return seconds > 0 && seconds <= LongestInterval; }

int64_t IntervalMilliseconds(const ScheduledNotification& notification) {
  return std::max<int64_t>(1, std::llround(notification.IntervalSeconds * 1000));
}

// Only what Schedule could have written.
void Check(const NotificationRecord& record) {
  std::set<std::string_view> identifiers;
  for (const ScheduledNotification& notification : record.Scheduled) {
    if (notification.Identifier.empty() || !identifiers.insert(notification.Identifier).second) {
      throw JsonError("Its identifiers are not those of a schedule.");
    }
    if (!IsSoundInterval(notification.IntervalSeconds)) {
      throw JsonError("An interval is out of range.");
    }
    if (notification.DueAt < 0) throw JsonError("A due time is before 1970.");
  }
}

bool ShowsReminders(PermissionStatus status) {
  return status == PermissionStatus::Authorized || status == PermissionStatus::Provisional;
}

}  // namespace

void LocalNotificationCenter::OnCreate() {
  const auto record = ReadKeptRecord<NotificationRecord>(RecordPath(), Record, &Check);
  _status = record.Status;
  _scheduled = record.Scheduled;
  PassTime(false);
}

// What falls due in the background waits to be seen.
void LocalNotificationCenter::OnFrame() {
  if (!Application::IsInBackground()) PassTime(true);
}

void LocalNotificationCenter::CancelAllScheduled() {
  _scheduled.clear();
  Keep();
}

void LocalNotificationCenter::GetPermissionStatus(Handler<PermissionStatus> onAnswer) {
  AnswerLater(Conduct::Sound, 0, [this, onAnswer](bool) { onAnswer(_status); });
}

void LocalNotificationCenter::RequestPermission(PermissionOptions /*options*/,
                                                Handler<PermissionStatus> onAnswer) {
  if (_status != PermissionStatus::NotDetermined) return GetPermissionStatus(onAnswer);
  _waitingForAnswer.push_back(onAnswer);
  if (_waitingForAnswer.size() == 1) Ask();
}

void LocalNotificationCenter::Ask() {
  const auto answer = [this](PermissionStatus status) {
    return Handler<>(this, [this, status] { OnAnswered(status); });
  };
  SystemUi::Get().ShowAlert(
      {.Title = "Allow notifications?",
       .Message = Format("{0} can remind you when new jobs are waiting in the city. Reminders "
                         "appear only while the game is running.",
                         Application::ProductName),
       .Buttons = {{"Allow", answer(PermissionStatus::Authorized)}},
       .CancelButton = {{"Don't Allow", answer(PermissionStatus::Denied)}}});
}

void LocalNotificationCenter::OnAnswered(PermissionStatus status) {
  _status = status;
  Keep();
  for (const Handler<PermissionStatus>& onAnswer : std::exchange(_waitingForAnswer, {})) {
    onAnswer(status);
  }
}

void LocalNotificationCenter::Schedule(LocalNotification notification,
                                       Handler<bool, std::string> onAnswer) {
  const auto answer = [this, onAnswer](std::string error) {
    AnswerLater(Conduct::Sound, 0, [onAnswer, error](bool) { onAnswer(error.empty(), error); });
  };
  if (notification.Identifier.empty()) return answer("A notification needs an identifier.");
  if (!IsSoundInterval(notification.IntervalSeconds)) {
    return answer(Format("The interval must be more than 0 seconds and at most a century, not {0}.",
                         notification.IntervalSeconds));
  }

  ScheduledNotification scheduled{.Identifier = notification.Identifier,
                                  .Title = std::move(notification.Title),
                                  .Body = std::move(notification.Body),
                                  .IntervalSeconds = notification.IntervalSeconds,
                                  .Repeats = notification.Repeats};
  scheduled.DueAt = WallMilliseconds() + IntervalMilliseconds(scheduled);
  const auto same =
      std::ranges::find(_scheduled, scheduled.Identifier, &ScheduledNotification::Identifier);
  if (same == _scheduled.end()) {
    _scheduled.push_back(std::move(scheduled));
  } else {
    *same = std::move(scheduled);
  }
  Keep();
  answer("");
}

// Missed repeats are not made up for: a repeating reminder moves to its first due time to come.
void LocalNotificationCenter::PassTime(bool mayShow) {
  const int64_t now = WallMilliseconds();
  bool hasChanged = false;
  for (auto it = _scheduled.begin(); it != _scheduled.end();) {
    if (it->DueAt > now) {
      ++it;
      continue;
    }
    hasChanged = true;
    if (mayShow && ShowsReminders(_status)) {
      if (_card) DestroyImmediate(_card->Object());
      _card = Object().AddChild("Notification").Add<NotificationCard>(it->Title, it->Body);
    }
    if (!it->Repeats) {
      it = _scheduled.erase(it);
      continue;
    }
    const int64_t step = IntervalMilliseconds(*it);
    it->DueAt += step * ((now - it->DueAt) / step + 1);
    ++it;
  }
  if (hasChanged) Keep();
}

void LocalNotificationCenter::Keep() const {
  KeepRecord(RecordPath(), WriteRecord(NotificationRecord{_status, _scheduled}), Record);
}

}  // namespace Kerbside
