/*
 * Drives TRN_NotificationManager against a fake notification service that records the calls it
 * gets and holds its answers back. Answers to status and schedule requests come out on the fake's
 * next frame, while the permission question stays open until a test calls Answer. The tests
 * therefore add a manager, run a few frames, and then compare the recorded calls, the scheduled
 * reminder and the log. Where a test needs several runs, it restarts the engine and installs a new
 * fake before adding the next manager.
 */
#include "gamekit/notifications/notification_manager.h"

#include <set>

#include "engine/scene/scene_loader.h"
#include "shared/shared_utils.h"
#include "support/engine_fixture.h"

namespace Kerbside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Answers on the next frame, as the system does, except the player's answer to the question,
// which the test gives.
class FakeNotifications final : public Component, public LocalNotifications {
 public:
  void CancelAllScheduled() override { Calls.push_back("cancel"); }
  void GetPermissionStatus(Handler<PermissionStatus> onAnswer) override {
    Calls.push_back("status");
    // Status is read when the answer is delivered, not when it is asked for, so a test can still
    // set it after installing the fake.
    _due.push_back([this, onAnswer] { onAnswer(Status); });
  }
  void RequestPermission(PermissionOptions options, Handler<PermissionStatus> onAnswer) override {
    Calls.push_back("ask");
    Asked = options;
    _question = std::move(onAnswer);
  }
  void Schedule(LocalNotification notification, Handler<bool, std::string> onAnswer) override {
    Calls.push_back("schedule");
    Scheduled.push_back(notification);
    // ScheduleError is also read at delivery. Setting it after one request has been answered makes
    // only the later requests fail.
    _due.push_back([this, onAnswer] { onAnswer(ScheduleError.empty(), ScheduleError); });
  }

  // The question is taken out before its handler runs, so a new question asked from inside that
  // handler would be kept for a later Answer.
  void Answer(PermissionStatus status) { std::exchange(_question, {})(status); }

  PermissionStatus Status = PermissionStatus::NotDetermined;
  std::string ScheduleError;
  Lines Calls;
  std::optional<PermissionOptions> Asked;
  std::vector<LocalNotification> Scheduled;

 private:
  void OnFrame() override {
    // The queue is swapped for an empty one before the loop. An answer can lead the manager to
    // make another request, which pushes to _due; that push must not disturb the loop, and its
    // answer waits for the following frame.
    for (const auto& answer : std::exchange(_due, {})) answer();
  }

  std::vector<std::function<void()>> _due;
  Handler<PermissionStatus> _question;
};

// Fake refers to the service installed for the engine the test began with. A test that calls
// Restart installs another one and must use that local reference instead.
class NotificationManagerTest : public EngineTest {
 protected:
  NotificationManagerTest() : Fake(LocalNotifications::Install<FakeNotifications>("Fake")) {
    QuorvikGames::Shared::SharedUtils::EnableLogs = true;
  }

  // Returns a Ref rather than a plain reference, because a duplicate manager is already gone when
  // this returns and the caller has to be able to test for that.
  static Ref<TRN_NotificationManager> AddManager(std::vector<std::string> messages) {
    TRN_NotificationManager& manager =
        SceneObject::Create("Notifications").Add<TRN_NotificationManager>();
    manager.TimeValue = 24;
    manager.Messages = std::move(messages);
    return manager;
  }

  FakeNotifications& Fake;
};

TEST_F(NotificationManagerTest, AFirstRunAsksAndSchedulesBeforeTheAnswerAndAgainOnAYes) {
  const Lines messages = {"A job is waiting.", "The garage is empty.", "The city sleeps."};
  AddManager(messages);
  // Leaves room for the status answer, the requests it leads to, and the answer to the schedule
  // request.
  RunFrames(3);
  // Nobody has answered the question yet, so this schedule request did not wait for permission.
  EXPECT_THAT(Fake.Calls, ElementsAre("cancel", "status", "ask", "schedule"));
  ASSERT_TRUE(Fake.Asked);
  EXPECT_TRUE(Fake.Asked->Badge && Fake.Asked->Sound && Fake.Asked->Alert &&
              Fake.Asked->ProvidesAppNotificationSettings && Fake.Asked->PrePermissionDialog);
  // Copied, because the second request below pushes into Scheduled, which may move its elements.
  const LocalNotification reminder = Fake.Scheduled.at(0);
  EXPECT_EQ(reminder.Identifier, "notification-default");
  EXPECT_EQ(reminder.Title, "Kerbside");
  EXPECT_THAT(messages, testing::Contains(reminder.Body));
  // TimeValue counts hours and the service takes seconds: 24 becomes 86400.
  EXPECT_EQ(reminder.IntervalSeconds, 24 * 3600);
  EXPECT_TRUE(reminder.Repeats);
  EXPECT_THAT(TakeLog(),
              ElementsAre("Tarnwick: Request to schedule notification finished successfully."));

  // The first request has already been answered as a success, so this error reaches only the one
  // that follows the yes.
  Fake.ScheduleError = "no room";
  Fake.Answer(PermissionStatus::Authorized);
  RunFrame();
  EXPECT_THAT(Fake.Calls, ElementsAre("cancel", "status", "ask", "schedule", "schedule"));
  EXPECT_EQ(Fake.Scheduled.at(1).Identifier, reminder.Identifier);
  EXPECT_EQ(Fake.Scheduled.at(1).IntervalSeconds, 24 * 3600);
  EXPECT_THAT(TakeLog(),
              ElementsAre("Tarnwick: Request for access finished.",
                          "Tarnwick: Notification access status: Authorized",
                          "Tarnwick: Request to schedule notification failed with error. Error: "
                          "no room"));
}

TEST_F(NotificationManagerTest, OnlyAnOpenQuestionIsAskedAndOnlyAYesSchedulesAgain) {
  struct Case {
    PermissionStatus Before;
    // Empty where no question is expected; the loop then leaves out the call to Answer.
    std::optional<PermissionStatus> Answer;
    Lines Calls;
  };
  // Provisional leads to a single schedule request just as Denied does. Only Authorized, given as
  // the answer to the question, brings the second one.
  const Case cases[] = {
      {PermissionStatus::NotDetermined,
       PermissionStatus::Denied,
       {"cancel", "status", "ask", "schedule"}},
      {PermissionStatus::NotDetermined,
       PermissionStatus::Provisional,
       {"cancel", "status", "ask", "schedule"}},
      {PermissionStatus::Denied, {}, {"cancel", "status", "schedule"}},
      {PermissionStatus::Authorized, {}, {"cancel", "status", "schedule"}},
  };
  for (const Case& test : cases) {
    Restart();
    FakeNotifications& fake = LocalNotifications::Install<FakeNotifications>("Fake");
    fake.Status = test.Before;
    AddManager({"A job is waiting."});
    RunFrames(3);
    if (test.Answer) fake.Answer(*test.Answer);
    RunFrames(2);
    EXPECT_EQ(fake.Calls, test.Calls) << EnumName(test.Before);
  }
}

TEST_F(NotificationManagerTest, TheTextIsDrawnFromAllTheMessagesByTheEnginesSeed) {
  const Lines messages = {"A job is waiting.", "The garage is empty.", "The city sleeps."};
  std::set<std::string> bodies;
  // The seeds are fixed, so the result does not vary from run to run. Between them, these twelve
  // must reach all three messages.
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    // Set before Restart, so that the new engine starts from it.
    Options.Seed = seed;
    Restart();
    FakeNotifications& fake = LocalNotifications::Install<FakeNotifications>("Fake");
    fake.Status = PermissionStatus::Authorized;
    AddManager(messages);
    RunFrames(3);
    bodies.insert(fake.Scheduled.at(0).Body);
  }
  // Comparing whole sets checks both ways: each message was drawn at least once, and no other text
  // was.
  EXPECT_EQ(bodies, std::set<std::string>(messages.begin(), messages.end()));
}

TEST_F(NotificationManagerTest, ASecondManagerGoesAtOnceAndTheFirstStaysAcrossScenes) {
  const Ref<TRN_NotificationManager> first = AddManager({"A job is waiting."});
  RunFrames(3);
  const Ref<TRN_NotificationManager> second = AddManager({"The garage is empty."});
  // No frame has run since the second manager was added, so it must have gone during the adding
  // itself.
  EXPECT_FALSE(second);
  EXPECT_EQ(TRN_NotificationManager::Instance, first);

  SceneLoader::Load("Empty");
  RunFrames(3);
  EXPECT_TRUE(first);
  // Still the calls of the first manager alone: neither the duplicate nor the scene change
  // cancelled, asked or scheduled anything more.
  EXPECT_THAT(Fake.Calls, ElementsAre("cancel", "status", "ask", "schedule"));
}

// Not even the question: there would be nothing to remind of.
TEST_F(NotificationManagerTest, WithNoMessagesNothingIsAskedOrScheduled) {
  AddManager({});
  RunFrames(3);
  EXPECT_THAT(Fake.Calls, IsEmpty());
  EXPECT_THAT(TakeLog(), ElementsAre("E: No notification messages have been defined in the "
                                     "inspector !"));
}

}  // namespace
}  // namespace Kerbside
