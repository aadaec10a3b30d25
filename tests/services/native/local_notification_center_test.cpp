/*
 * Tries the local notification centre over hours of pretended time: permission, scheduling,
 * showing reminders on a card, and what survives a restart. The fixture gives the engine a wall
 * clock that runs with real time plus an offset, Later, which a test raises to jump ahead.
 * Permission and schedule share one record file in the data folder; tests write it to start from a
 * known status and restart to have it read. Callbacks must come on a later frame than the call,
 * which the Schedule helper checks each time.
 */
#include <chrono>
#include <cmath>

#include "engine/io/files.h"
#include "engine/ui/label.h"
#include "services/native/local_notification_center.h"
#include "services/native/local_system_ui.h"
#include "support/input_fixture.h"

namespace Kerbside {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The notification centre with the system's dialogs, on a wall clock that a test can move on.
class LocalNotificationCenterTest : public InputTest {
 protected:
  LocalNotificationCenterTest() {
    // Counts from the start of 2030: with RealNow at 2.5 and Later at 10s the time is 12.5 seconds
    // past midnight. Later is read through this at each call, so a change takes effect at once,
    // without a restart.
    Options.WallClock = [this] {
      using namespace std::chrono;
      return sys_days(2030y / 1 / 1) + Later +
             round<milliseconds>(duration<double>(Clock::RealNow()));
    };
    Options.Content.StartupHooks.push_back([] {
      SystemUi::Install<LocalSystemUi>("SystemUi");
      LocalNotifications::Install<LocalNotificationCenter>("LocalNotifications");
    });
    Restart();
  }

  static LocalNotificationCenter& Center() {
    return dynamic_cast<LocalNotificationCenter&>(LocalNotifications::Get());
  }

  void Tap(std::string_view controlName) {
    Click(FindObjectByName(controlName)->Find<UiRect>()->ScreenBounds().Centre());
  }

  // The answer, which must come on a later frame.
  std::pair<bool, std::string> Schedule(LocalNotification notification) {
    std::optional<std::pair<bool, std::string>> answer;
    Center().Schedule(std::move(notification), [&](bool isDone, const std::string& error) {
      answer = {isDone, error};
    });
    // An answer from inside the call would break the rule that callbacks come later. If none has
    // come after one frame either, the result is a failure with "no answer".
    EXPECT_FALSE(answer);
    RunFrame();
    return answer.value_or(std::pair(false, "no answer"));
  }

  // In the unit of DueAt, milliseconds since the epoch of the clock, so that the two can be
  // compared directly.
  static int64_t WallMilliseconds() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(Clock::WallNow().time_since_epoch()).count();
  }

  // The title and the body of the reminder on screen, if there is one.
  static std::optional<std::string> Shown() {
    // The labels below are looked up by name alone, and the permission dialog has a "Title" too,
    // so this is meant for moments when no dialog is open.
    if (!FindObjectByName("Notification")) return std::nullopt;
    const auto text = [](const char* name) {
      return FindObjectByName(name)->Find<Label>()->Text();
    };
    return text("Title") + ": " + text("Body");
  }

  // Run with the answer to the question, if there is one, which is (a part of) the record.
  void UseRecord(std::string_view status) {
    // Replaces the whole record, so reminders from before are dropped along with the old status.
    // The status is pasted in without escaping and must be a plain word.
    ReplaceFile(Options.DataFolder / LocalNotificationCenter::RecordFile,
                R"({"Status": ")" + std::string(status) + R"("})");
    Restart();
  }

  std::chrono::milliseconds Later{0};
};

TEST_F(LocalNotificationCenterTest, AsksOnceAndRemembersTheAnswerAcrossRuns) {
  struct Case {
    const char* Answer;  // none for the back key
    PermissionStatus Status;
  };
  for (const auto& [answer, status] :
       {Case{"Allow", PermissionStatus::Authorized}, Case{"Don't Allow", PermissionStatus::Denied},
        Case{nullptr, PermissionStatus::Denied}}) {
    // Without this the answer from the pass before would be remembered and no question would
    // appear.
    std::filesystem::remove(Options.DataFolder / LocalNotificationCenter::RecordFile);
    Restart();
    std::vector<PermissionStatus> answers;
    const auto note = [&](PermissionStatus it) { answers.push_back(it); };
    // Two requests before the player has answered share one dialog, and its answer must reach both
    // callbacks.
    Center().RequestPermission({.Alert = true, .PrePermissionDialog = true}, note);
    Center().RequestPermission({}, note);
    RunFrame();
    EXPECT_EQ(FindObjectByName("Title")->Find<Label>()->Text(), "Allow notifications?");
    if (answer) {
      Tap(answer);
    } else {
      // Leaving by the back key counts as a refusal, and is remembered like one.
      Strike(Key::Escape);
    }
    RunFrame();
    EXPECT_THAT(answers, ElementsAre(status, status));
    EXPECT_FALSE(FindObjectByName("SystemDialog"));

    // From here the answer can only come from the record. Both calls must still wait for a frame,
    // though nothing is asked.
    Restart();
    answers.clear();
    Center().GetPermissionStatus(note);
    Center().RequestPermission({}, note);
    EXPECT_THAT(answers, IsEmpty());
    RunFrame();
    EXPECT_FALSE(FindObjectByName("SystemDialog")) << "asked again";
    EXPECT_THAT(answers, ElementsAre(status, status));
  }
}

TEST_F(LocalNotificationCenterTest, ASchedulePutsOffTheFirstReminderAndReplacesByIdentifier) {
  EXPECT_EQ(Schedule({"daily", "Kerbside", "Cars wait", 3600, true}),
            std::pair(true, std::string()));
  Schedule({"once", "Kerbside", "Come back", 60, false});
  Later = 10s;
  // Read just before scheduling with no frame between, so the due time can be checked exactly:
  // 7200 seconds are 7'200'000 milliseconds after now, counted from the second call and not from
  // the first.
  const int64_t now = WallMilliseconds();
  Schedule({"daily", "Kerbside", "New jobs", 7200, true});

  Restart();
  const std::vector<ScheduledNotification>& kept = Center().Scheduled();
  ASSERT_EQ(kept.size(), 2u);
  // The replacement keeps the place of the reminder it replaces, ahead of "once", which was
  // scheduled between the two.
  EXPECT_EQ(kept[0].Body, "New jobs");
  EXPECT_EQ(kept[0].DueAt, now + 7'200'000);
  EXPECT_TRUE(kept[0].Repeats);
  EXPECT_EQ(kept[1].Identifier, "once");

  Center().CancelAllScheduled();
  Restart();
  EXPECT_THAT(Center().Scheduled(), IsEmpty());
}

TEST_F(LocalNotificationCenterTest, RefusesAnIntervalThatIsNotPositive) {
  // NaN is the hard case: it is neither above nor below 0, so a test for "0 or less" would let it
  // through.
  for (const double interval : {0.0, -5.0, std::nan("")}) {
    const auto [isDone, error] = Schedule({"reminder", "Kerbside", "Come back", interval, true});
    EXPECT_FALSE(isDone) << interval;
    EXPECT_THAT(error, HasSubstr("must be more than 0 seconds")) << interval;
  }
  // The interval is valid here, so the refusal comes from the empty identifier.
  EXPECT_EQ(Schedule({"", "Kerbside", "Come back", 10, true}).second,
            "A notification needs an identifier.");
  EXPECT_THAT(Center().Scheduled(), IsEmpty());
}

TEST_F(LocalNotificationCenterTest, ShowsADueReminderOnlyWhenAllowedAndMovesItOn) {
  struct Case {
    const char* Status;
    bool IsShown;
  };
  for (const auto& [status, isShown] : {Case{"Authorized", true}, Case{"Provisional", true},
                                        Case{"Denied", false}, Case{"NotDetermined", false}}) {
    UseRecord(status);
    Schedule({"repeat", "Kerbside", "Cars wait", 10, true});
    Schedule({"once", "Kerbside", "Come back", 5, false});
    RunSeconds(5.1);
    EXPECT_EQ(Shown(), isShown ? std::optional<std::string>("Kerbside: Come back") : std::nullopt)
        << status;
    // The single reminder leaves the schedule when it falls due, whether or not it was allowed to
    // show.
    ASSERT_EQ(Center().Scheduled().size(), 1u) << status;
    RunSeconds(5);
    EXPECT_EQ(Shown(), isShown ? std::optional<std::string>("Kerbside: Cars wait") : std::nullopt)
        << status;

    // Hours pass at once: one reminder, and the next on the beat of the first.
    const int64_t due = Center().Scheduled()[0].DueAt;
    // With an interval of 10 seconds, the reminder due at 10 has gone and the next is due at 20.
    // The jump lands shortly after 3610, and the next beat is 3620: exactly one hour after 20, not
    // 10 seconds after the moment of the jump.
    Later += 1h;
    RunFrame();
    EXPECT_EQ(Center().Scheduled()[0].DueAt, due + 3600'000) << status;
    EXPECT_EQ(Shown().has_value(), isShown) << status;
    Later = {};
  }
}

TEST_F(LocalNotificationCenterTest, AReminderGoesAtATapOrAfterAFewSeconds) {
  UseRecord("Authorized");
  Schedule({"first", "Kerbside", "Come back", 1, false});
  RunSeconds(1);
  Tap("Card");
  RunFrame();
  EXPECT_FALSE(Shown());

  Schedule({"second", "Kerbside", "Cars wait", 1, false});
  RunSeconds(1);
  EXPECT_TRUE(Shown());
  // The card must last for its full time and may go during the second after it.
  RunSeconds(NotificationCard::ShownSeconds);
  EXPECT_TRUE(Shown());
  RunSeconds(1);
  EXPECT_FALSE(Shown());
}

TEST_F(LocalNotificationCenterTest, PassesOverWhatFellDueWhileTheGameWasNotRunning) {
  UseRecord("Authorized");
  Schedule({"repeat", "Kerbside", "Cars wait", 60, true});
  Schedule({"once", "Kerbside", "Come back", 60, false});
  // Both reminders fell due after one minute. On starting again the single one is dropped and the
  // repeating one moves to a time still ahead, with no card for either, whereas a jump while the
  // game runs does show one.
  Later = 2h;
  Restart();
  RunFrame();
  EXPECT_FALSE(Shown());
  ASSERT_EQ(Center().Scheduled().size(), 1u);
  EXPECT_GT(Center().Scheduled()[0].DueAt, WallMilliseconds());
}

TEST_F(LocalNotificationCenterTest, ADamagedRecordIsSetAsideAndTheQuestionAskedAgain) {
  const std::filesystem::path record = Options.DataFolder / LocalNotificationCenter::RecordFile;
  // In turn: text that breaks off, a status that does not exist, and an interval of 0, which
  // Schedule would refuse as well.
  for (const char* damage :
       {R"({"Status": "Authorized", "Scheduled": [)", R"({"Status": "Sure"})",
        R"({"Status": "Authorized", "Scheduled": [{"Identifier": "a", "IntervalSeconds": 0}]})"}) {
    std::filesystem::remove(record.string() + ".bad");
    ReplaceFile(record, damage);
    Restart();
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("W: The record of notifications cannot be read, "
                                                 "so it is set aside as Notifications.json.bad")))
        << damage;
    EXPECT_EQ(ReadFile(record.string() + ".bad"), damage);
    // Two of the three records say "Authorized", but a damaged record is dropped whole and no part
    // of it is believed.
    EXPECT_EQ(Center().Status(), PermissionStatus::NotDetermined) << damage;
    EXPECT_THAT(Center().Scheduled(), IsEmpty()) << damage;
  }
}

}  // namespace
}  // namespace Kerbside
