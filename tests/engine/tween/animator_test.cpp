/*
 * Drives an animator with flags, triggers and a loop, and reads the share of the way that its
 * motion last reported. The motion is linear and one second long, so shares and seconds can be
 * compared directly.
 */
#include "engine/tween/animator.h"

#include "support/engine_fixture.h"

namespace Kerbside {
namespace {

class AnimatorTest : public EngineTest {
 protected:
  Motion OneSecond() {
    return {1, [this](SceneObject&, float share) { Shown = share; }, Easing::Linear};
  }

  Animator& Player = SceneObject::Create("door").Add<Animator>();
  // Starts outside the range 0 to 1, so a motion that has never been applied can be told apart
  // from one at its start.
  float Shown = -1;
};

TEST_F(AnimatorTest, AFlagSendsAMotionForwardAndBackFromWhereItIs) {
  Player.OnFlag("Open", OneSecond());
  EXPECT_EQ(Shown, 0);
  Player.SetFlag("Open", true);
  RunSeconds(0.75);
  Player.SetFlag("Open", false);
  RunSeconds(0.25);
  // Forward to 0.75, then back by 0.25 from there, not from the end.
  EXPECT_NEAR(Shown, 0.5f, 1e-4f);
  Player.SetFlag("Open", true);
  RunSeconds(5);
  EXPECT_EQ(Shown, 1);
  EXPECT_THROW(Player.SetFlag("Opne", true), std::invalid_argument);
}

TEST_F(AnimatorTest, TriggersWorkInAPauseWhenItRunsInRealTime) {
  Player.OnTriggers("Show", "Hide", OneSecond());
  Clock::SetScale(0);
  Player.Fire("Show");
  RunSeconds(2);
  EXPECT_EQ(Shown, 0);
  // The trigger fired during the pause is still waiting and gets going without being fired again.
  Player.Base = TimeBase::Real;
  RunSeconds(2);
  EXPECT_EQ(Shown, 1);
  Player.Fire("Hide");
  RunSeconds(2);
  EXPECT_EQ(Shown, 0);
}

TEST_F(AnimatorTest, ADisabledOneWaitsToBeEnabled) {
  Player.SetEnabled(false);
  Player.Looping(OneSecond());
  RunSeconds(0.5);
  Player.SetEnabled(true);
  RunSeconds(2.25);
  // Two full rounds and a quarter. Had the half second spent disabled counted, this would be 0.75.
  EXPECT_NEAR(Shown, 0.25f, 1e-4f);
}

}  // namespace
}  // namespace Kerbside
