/*
 * Feeds raw input events to the engine and checks what Input then reports to frame code and to
 * physics steps. Events given straight to Game wait for the next frame, while the fixture's
 * helpers also run frames, so a test can read Input right after them.
 */
#include "support/input_fixture.h"
#include "support/near.h"
#include "support/probe.h"

namespace Kerbside {
namespace {

using namespace InputEvents;
using testing::ElementsAre;

TEST_F(InputTest, PressesShorterThanAFrameAreAllSeenWhereTheyWereMade) {
  for (const Vec2& point : {Vec2(10, 20), Vec2(30, 40)}) {
    Game->Feed(MouseMove{point});
    Game->Feed(MouseButtonChange{MouseButton::Primary, true});
    Game->Feed(MouseButtonChange{MouseButton::Primary, false});
  }
  Lines frames;
  // Both clicks were fed before the first frame. A press and its release never share a frame, and
  // the second move waits for the first click to end, so each click is seen at its own point. The
  // fifth frame shows the queue used up.
  for (int i = 0; i < 5; ++i) {
    RunFrame();
    const MouseButton button = MouseButton::Primary;
    frames.push_back(Format("{0} {1} {2} {3}", Input::WasPressed(button), Input::IsHeld(button),
                            Input::WasReleased(button), Input::PointerPosition().x));
  }
  EXPECT_THAT(frames, ElementsAre("True True False 10", "False False True 10", "True True False 30",
                                  "False False True 30", "False False False 30"));
}

TEST_F(InputTest, TheKeyboardsRepeatsAreKeystrokesButNoPresses) {
  Feed({MouseButtonChange{MouseButton::Middle, true}});
  EXPECT_FALSE(Input::WasAnyKeyPressed());
  Feed({KeyChange{Key::End, true}});
  EXPECT_TRUE(Input::WasAnyKeyPressed());
  // End is still down, so this second change is a repeat: it is listed as a keystroke but is no
  // new press.
  Feed({KeyChange{Key::End, true}, Typing{"a"}});
  EXPECT_FALSE(Input::WasAnyKeyPressed());
  EXPECT_THAT(Input::Keystrokes(), ElementsAre(Keystroke(Key::End), Keystroke("a")));
}

TEST_F(InputTest, PhysicsStepsMissNothingAtAnyFrameRate) {
  for (const double frameSeconds : {0.002, 0.05}) {
    Restart();
    MoveMouse({0, 0});
    float turned = 0;
    int presses = 0;
    Probe::Named("camera").On["PhysicsStep"] = [&] {
      turned += Input::AxisValue("Mouse X") + Input::AxisValue("Mouse ScrollWheel");
      presses += Input::WasPressed(Key::Space);
    };
    Game->Feed(KeyChange{Key::Space, true});
    Game->Feed(KeyChange{Key::Space, false});
    Game->Feed(Wheel{-3});
    for (int frame = 1; frame <= 100; ++frame) {
      // The pointer moves one pixel a frame for 50 frames and then rests, leaving time for the
      // last steps to catch up. Frames 25 times as long must give the same sum: 50 pixels and 3
      // notches back, at 0.1 each, make 5 - 0.3 = 4.7.
      Game->Feed(MouseMove{{std::min(frame, 50), 0}});
      Game->RunFrame(frameSeconds);
    }
    EXPECT_NEAR(turned, 4.7f, 1e-4f);
    EXPECT_EQ(presses, 1);
  }
}

TEST_F(InputTest, PhysicsStepsHearNothingOfAPause) {
  int presses = 0;
  Probe::Named("player").On["PhysicsStep"] = [&] {
    presses += Input::WasPressed(MouseButton::Primary);
  };
  // The click comes and goes while game time hardly moves. The steps that follow at normal speed
  // must not receive it late.
  Clock::SetScale(0.01f);
  Click({5, 5});
  Clock::SetScale(1);
  RunSeconds(1);
  EXPECT_EQ(presses, 0);
}

TEST_F(InputTest, KeyAxesEaseInAndAnswerTheOppositeKeyAtOnce) {
  Feed({KeyChange{Key::D, true}, KeyChange{Key::Down, true}});
  EXPECT_THAT(Input::AxisValue("Horizontal"), testing::AllOf(testing::Gt(0), testing::Lt(0.2f)));
  RunSeconds(0.5);
  EXPECT_EQ(Input::AxisValue("Horizontal"), 1);
  EXPECT_EQ(Input::AxisValue("Vertical"), -1);

  // The axis stands at 1 when D is exchanged for Left in one frame. It must be negative in that
  // same frame, without easing back through zero.
  Feed({KeyChange{Key::D, false}, KeyChange{Key::Left, true},
        MouseButtonChange{MouseButton::Secondary, true}});
  EXPECT_LT(Input::AxisValue("Horizontal"), 0);
  EXPECT_EQ(Input::AxisValue("Fire2"), 1);
  EXPECT_THROW(Input::AxisValue("Sideways"), std::invalid_argument);
}

TEST_F(InputTest, OnlyTheFirstFingerActsAsTheMouse) {
  PutFinger(7, {100, 100});
  EXPECT_TRUE(Input::WasPressed(MouseButton::Primary));
  EXPECT_THAT(Input::PointerMotion(), IsNear(Vec2(0)));
  // Finger 8 lands far away while 7 is still down; the pointer must keep following 7.
  Feed({Touch{8, {500, 500}, true}, Touch{7, {110, 100}, true}});
  EXPECT_EQ(Input::TouchCount(), 2);
  EXPECT_THAT(Input::PointerPosition(), IsNear(Vec2(110, 100)));

  LiftFinger(7, {110, 100});
  EXPECT_TRUE(Input::WasReleased(MouseButton::Primary));
  // Finger 8 has been down all along, so it is the one touch counted, and it does not inherit the
  // mouse's role from 7.
  PutFinger(8, {600, 600});
  EXPECT_EQ(Input::TouchCount(), 1);
  EXPECT_FALSE(Input::IsHeld(MouseButton::Primary));
}

TEST_F(InputTest, GoingToTheBackgroundLetsGoOfEverything) {
  Feed({KeyChange{Key::W, true}, Touch{1, {5, 5}, true}});
  Game->SetInBackground(true);
  RunFrame();
  // A further event of the same finger must not bring its touch back.
  Feed({Touch{1, {6, 6}, true, true}});
  EXPECT_FALSE(Input::IsHeld(Key::W) || Input::IsHeld(MouseButton::Primary));
  EXPECT_EQ(Input::TouchCount(), 0);
}

}  // namespace
}  // namespace Kerbside
