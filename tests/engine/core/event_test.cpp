/*
 * Checks whom an event calls, and in what order, while listeners are added, wired, removed or
 * destroyed. Listeners write to the log, and TakeLog hands back what was written since it was last
 * called, so each expectation covers just the raises before it. The last test covers the weak
 * references to tracked objects.
 */
#include "support/engine_fixture.h"

namespace Kerbside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

struct Ear : Tracked {
  explicit Ear(std::string name) : Name(std::move(name)) {}
  void Hear(int value) { Log::Info(Format("{0}{1}", Name, value)); }
  void Twitch() { Log::Info(Name); }
  std::string Name;
};

void Shout(int value) { Log::Info(Format("!{0}", value)); }

using EventTest = EngineTest;

TEST_F(EventTest, RemovesTheMostRecentEntryOfTheSameOwnerAndMethod) {
  Ear a("a");
  Ear b("b");
  Event<int> event;
  event.Add(a, &Ear::Hear);
  event.Add(&b, &Ear::Hear);
  event.Add(Ref(a), &Ear::Hear);
  event.Add(a, &Ear::Twitch);
  event.Add(&Shout);
  event.Raise(1);
  EXPECT_THAT(TakeLog(), ElementsAre("a1", "b1", "a1", "a", "!1"));

  // Of the two equal entries the later one goes, so "a2" still comes before "b2". The next line
  // names a pair that was never added and changes nothing.
  event.Remove(a, &Ear::Hear);
  event.Remove(b, &Ear::Twitch);
  event.Remove(&Shout);
  event.Raise(2);
  EXPECT_THAT(TakeLog(), ElementsAre("a2", "b2", "a"));
}

TEST_F(EventTest, WiredListenersComeFirstAndCannotBeRemoved) {
  Ear added("added");
  Ear wired("wired");
  Event<int> event;
  event.Add(added, &Ear::Twitch);
  event.Wire(wired, [](Ear& ear) { ear.Twitch(); });
  event.Raise(0);
  event.RemoveAllListeners();
  event.Raise(0);
  EXPECT_THAT(TakeLog(), ElementsAre("wired", "added", "wired"));
}

TEST_F(EventTest, ARaiseCallsThoseWhoWereThereAtItsStartAndAreStillAlive) {
  Ear removed("removed");
  Ear late("late");
  auto dying = std::make_unique<Ear>("dying");
  auto event = std::make_unique<Event<int>>();
  event->Add([&](int depth) {
    // The nested raise enters this listener again with depth 1, and returning here stops it from
    // recursing.
    if (depth > 0) return;
    event->Remove(removed, &Ear::Hear);
    event->Add(late, &Ear::Hear);
    dying.reset();
    event->Raise(1);
    // The outer raise is still going through its listeners, so the entries must outlive the event
    // itself. "removed" still hears 0 despite its removal and the exception, whereas "late" hears
    // just the nested raise.
    event.reset();
    throw std::runtime_error("clumsy");
  });
  event->Add(*dying, &Ear::Hear);
  event->Add(removed, &Ear::Hear);

  event->Raise(0);
  EXPECT_THAT(TakeLog(), ElementsAre("late1", "removed0"));
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("clumsy")));
}

TEST(Ref, StaysDeadWhenItsSlotIsReused) {
  auto first = std::make_unique<Ear>("first");
  const Ref<Ear> ref = *first;
  first.reset();
  const Ear second("second");
  // The test proves something only if the new object really took over the old slot.
  ASSERT_EQ(second.TrackingKey().Slot, ref.TrackingKey().Slot);

  EXPECT_FALSE(ref);
  EXPECT_TRUE(ref == nullptr);
  EXPECT_THROW(ref->Twitch(), DeadReference);
}

}  // namespace
}  // namespace Kerbside
