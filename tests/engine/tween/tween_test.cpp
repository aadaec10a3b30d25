/*
 * Checks the timing of tweens, which one of two gets to set a value, and when completion handlers
 * run. The lamp's opacity is what gets faded, and its counter tells how often a handler was
 * called. Tests start tweens, run a set time at 60 frames a second and look at both.
 */
#include "engine/tween/tween.h"

#include "support/engine_fixture.h"
#include "support/near.h"

namespace Kerbside {
namespace {

class Lamp : public Component {
 public:
  float Opacity() const { return _opacity; }
  void SetOpacity(float opacity) { _opacity = opacity; }
  void Count() { ++Completions; }
  void Breathe() {
    Count();
    // Each completion starts the next fade in the opposite direction, so this goes on until
    // something ends it.
    Tween::Fade(this, 1 - _opacity, 1).OnComplete(this, &Lamp::Breathe);
  }

  int Completions = 0;

 private:
  float _opacity = 0;
};

class TweenTest : public EngineTest {
 protected:
  Lamp& NewLamp() { return SceneObject::Create("lamp").Add<Lamp>(); }
};

TEST_F(TweenTest, MovesAndTurnsToTheGoalExactlyOnTime) {
  SceneObject& parent = SceneObject::Create("parent");
  parent.SetPosition({100, 0, 0});
  Lamp& lamp = parent.AddChild("world").Add<Lamp>();
  SceneObject& local = parent.AddChild("local");
  SceneObject& door = parent.AddChild("door");
  Tween::Move(lamp.Object(), {0, 0, 0}, 1).OnComplete(lamp, &Lamp::Count);
  Tween::Rotate(lamp.Object(), FromEuler({0, 90, 0}), 1).Eased(Easing::Linear);
  Tween::MoveLocal(local, {0, -1000, 0}, 1);
  Tween::MoveLocalY(door, 0.3f, 1);

  RunSeconds(0.5);
  // The default easing has covered three quarters of the way at half time, which leaves 25 of 100.
  // The linear turn is at exactly half.
  EXPECT_THAT(lamp.Object().Position(), IsNear({25, 0, 0}));
  EXPECT_THAT(ToEuler(lamp.Object().Rotation()), IsNear({0, 45, 0}));
  // Moved while the tween runs: a tween of Y alone must leave the new X as it is.
  door.SetLocalPosition({5, 0, 0});
  RunFrames(29);
  EXPECT_EQ(lamp.Completions, 0);
  RunFrame();
  EXPECT_EQ(lamp.Completions, 1);
  // Compared without a tolerance, because the last step has to land on the goal itself.
  EXPECT_EQ(local.LocalPosition(), Vec3(0, -1000, 0));
  EXPECT_EQ(door.LocalPosition(), Vec3(5, 0.3f, 0));
}

TEST_F(TweenTest, OnlyRealTimeTweensGoOnAtTimeScaleZero) {
  Lamp& scaled = NewLamp();
  Lamp& real = NewLamp();
  Clock::SetScale(0);
  // Time that passed before the tweens began must not count for the one in real time.
  RunSeconds(5);
  Tween::Fade(scaled, 1, 1);
  Tween::Fade(real, 1, 1).InRealTime();
  RunSeconds(0.5);
  EXPECT_EQ(scaled.Opacity(), 0);
  EXPECT_FLOAT_EQ(real.Opacity(), 0.75f);
}

TEST_F(TweenTest, ANewerTweenTakesTheValueOverAndTheOlderStillCompletes) {
  Lamp& lamp = NewLamp();
  Tween::Fade(lamp, 1, 2).OnComplete(lamp, &Lamp::Count);
  RunSeconds(0.5);
  Tween::Fade(lamp, 0, 0.5);
  RunSeconds(2);
  // The older tween runs out later, at 2 seconds, but no longer sets the opacity to its own goal
  // of 1.
  EXPECT_EQ(lamp.Opacity(), 0);
  EXPECT_EQ(lamp.Completions, 1);
}

TEST_F(TweenTest, CompletingOneThatRestartsItselfEndsIt) {
  Lamp& lamp = NewLamp();
  lamp.Breathe();
  RunSeconds(2.5);
  EXPECT_EQ(lamp.Completions, 3);

  Tween::CompleteAll(lamp);
  RunSeconds(3);
  // Completing calls the handler once more, from 3 to 4. The fade it starts must end as well, or
  // the count would go on rising and the opacity would leave 1.
  EXPECT_EQ(lamp.Completions, 4);
  EXPECT_EQ(lamp.Opacity(), 1);
}

TEST_F(TweenTest, EndsUncompletedWhenStoppedOrWhenItsTargetDies) {
  Lamp& witness = NewLamp();
  Lamp& doomed = NewLamp();
  // Both fades end in the same frame, and this one was started first, so the other loses its
  // target just before it would have completed.
  Tween::Fade(NewLamp(), 1, 1).OnComplete([&] { DestroyImmediate(doomed); });
  const Tween orphan = Tween::Fade(doomed, 1, 1).OnComplete(witness, &Lamp::Count);
  Tween::Fade(witness, 1, 1).OnComplete(witness, &Lamp::Count).Stop();
  RunSeconds(2);
  EXPECT_FALSE(orphan.IsRunning());
  EXPECT_EQ(witness.Completions, 0);
}

}  // namespace
}  // namespace Kerbside
