/*
 * Checks how keyed holders share the global time scale and the audio mute. Each test acquires or
 * mutes under some keys, then reads the effect from the clock and the listener. Both are also
 * written directly in places, to show when the arbiter overrides such a write.
 */
#include "shared/time_scale_arbiter.h"

#include "engine/audio/listener.h"
#include "support/engine_fixture.h"

namespace Kerbside {
namespace {

using testing::ElementsAre;

using TimeScaleArbiterTest = EngineTest;

TEST_F(TimeScaleArbiterTest, TheSmallestHoldWinsWithinZeroAndOne) {
  // Taken before there is a hold, yet it lists both keys later, so it follows the holds.
  const auto keys = TimeScaleArbiter::ActiveHolds();
  TimeScaleArbiter::Acquire("a", 2);
  EXPECT_EQ(Clock::Scale(), 1);
  TimeScaleArbiter::Acquire("b", -1);
  EXPECT_EQ(Clock::Scale(), 0);
  // Acquiring again replaces the key's value: a goes from 2 to 0.5 and b from -1 to 0.2, so 0.2
  // wins.
  TimeScaleArbiter::Acquire("a", 0.5f);
  TimeScaleArbiter::Acquire("b", 0.2f);
  EXPECT_EQ(Clock::Scale(), 0.2f);
  EXPECT_THAT(Lines(keys.begin(), keys.end()), ElementsAre("a", "b"));
  TimeScaleArbiter::Release("b");
  EXPECT_EQ(Clock::Scale(), 0.5f);
}

TEST_F(TimeScaleArbiterTest, OnlyARealChangeOverwritesADirectWrite) {
  TimeScaleArbiter::Acquire("ad", 0);
  Clock::SetScale(0.01f);
  // Neither an unknown nor an empty key changes the holds, so the direct 0.01 stays.
  TimeScaleArbiter::Release("unknown");
  TimeScaleArbiter::Acquire("", 0);
  EXPECT_EQ(Clock::Scale(), 0.01f);
  EXPECT_THAT(
      TakeLog(),
      ElementsAre("W: [ZELVORA] TimeScaleArbiter.Acquire called with an empty key; ignoring."));
  TimeScaleArbiter::Release("ad");
  EXPECT_EQ(Clock::Scale(), 1);
}

TEST_F(TimeScaleArbiterTest, TheLastUnmuteRestoresTheVolumeOfTheFirstMute) {
  Listener::SetVolume(0.7f);
  // The second "a" adds nothing, so one unmute removes it, and the empty key leaves no hold
  // behind.
  for (const char* key : {"a", "a", "b", ""}) TimeScaleArbiter::MuteAudio(key);
  Listener::SetVolume(0.3f);
  TimeScaleArbiter::UnmuteAudio("a");
  EXPECT_TRUE(Listener::IsPaused());
  // The 0.3 written during the mute is dropped here, and the last unmute brings back 0.7.
  EXPECT_EQ(Listener::Volume(), 0);
  TimeScaleArbiter::UnmuteAudio("b");
  EXPECT_FALSE(Listener::IsPaused());
  EXPECT_EQ(Listener::Volume(), 0.7f);
}

TEST_F(TimeScaleArbiterTest, ReleaseAllAndANewRunDropEverything) {
  Listener::SetVolume(0.7f);
  Clock::SetScale(0.01f);
  // Without holds this still resets the scale, but leaves the volume alone.
  TimeScaleArbiter::ReleaseAll();
  EXPECT_EQ(Clock::Scale(), 1);
  EXPECT_EQ(Listener::Volume(), 0.7f);

  const std::function<void()> drops[] = {&TimeScaleArbiter::ReleaseAll, [&] { Restart(); }};
  for (const auto& drop : drops) {
    TimeScaleArbiter::Acquire("a", 0);
    TimeScaleArbiter::MuteAudio("a");
    drop();
    EXPECT_FALSE(TimeScaleArbiter::HasHold() || TimeScaleArbiter::IsMuted() ||
                 Listener::IsPaused());
    EXPECT_EQ(Clock::Scale(), 1);
  }
}

}  // namespace
}  // namespace Kerbside
