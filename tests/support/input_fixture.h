#pragma once

#include "engine/input/input.h"
#include "support/engine_fixture.h"

namespace Kerbside {

// An engine and a pair of hands. Points are pixels from the bottom left; each action takes a frame.
class InputTest : public EngineTest {
 protected:
  void Feed(std::initializer_list<InputEvent> events) {
    for (const InputEvent& event : events) Game->Feed(event);
    RunFrame();
  }

  void MoveMouse(Vec2 point) { Feed({InputEvents::MouseMove{point}}); }
  void PressMouse(Vec2 point) {
    Feed({InputEvents::MouseMove{point},
          InputEvents::MouseButtonChange{MouseButton::Primary, true}});
  }
  void ReleaseMouse() { Feed({InputEvents::MouseButtonChange{MouseButton::Primary, false}}); }
  void Click(Vec2 point) {
    PressMouse(point);
    ReleaseMouse();
  }

  void PutFinger(int finger, Vec2 point) { Feed({InputEvents::Touch{finger, point, true}}); }
  void LiftFinger(int finger, Vec2 point) { Feed({InputEvents::Touch{finger, point, false}}); }

  void Strike(Key key) {
    Feed({InputEvents::KeyChange{key, true}});
    Feed({InputEvents::KeyChange{key, false}});
  }
};

}  // namespace Kerbside
