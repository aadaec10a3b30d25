/*
 * Compares what is wanted for this frame with what is held and queues only the differences.
 * PlayFrame then makes the wishes the new state and empties them.
 */
#include "playtest/hands.h"

namespace Kerbside {

void Hands::Strike(Key key) {
  if (!_held[static_cast<size_t>(key)]) Hold(key);
}

void Hands::Tap(Vec2 point) {
  if (!_finger) _wantedFinger = point;
}

void Hands::Swipe(Vec2 pixels) {
  const Vec2 middle = Vec2(Screen::Size()) / 2.0f;
  if (!_finger) return Tap(middle);
  // Beyond a quarter of the screen's height from the middle nothing is wished for, so the finger
  // lifts and a later swipe lands it afresh.
  if (glm::distance(*_finger, middle) < middle.y / 2) _wantedFinger = *_finger + pixels;
}

void Hands::PlayFrame() {
  constexpr int64_t Finger = 50;
  for (size_t key = 0; key < KeyCount; ++key) {
    if (_wanted[key] != _held[key])
      _phone.Queue(InputEvents::KeyChange{static_cast<Key>(key), _wanted[key]});
  }
  if (_wantedFinger != _finger) {
    _phone.Queue(InputEvents::Touch{Finger, _wantedFinger ? *_wantedFinger : *_finger,
                                    _wantedFinger.has_value()});
  }
  _held = std::exchange(_wanted, {});
  _finger = std::exchange(_wantedFinger, {});
  _phone.Wait(Phone::FrameSeconds);
}

}  // namespace Kerbside
