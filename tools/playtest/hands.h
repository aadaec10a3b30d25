#pragma once

#include <bitset>

#include "playtest/phone.h"

namespace Kerbside {

// Keys and one finger, worked a frame at a time: whatever has not been asked for again is let go
// when the frame is played.
class Hands {
 public:
  explicit Hands(Phone& phone) : _phone(phone) {}

  void Hold(Key key) { _wanted.set(static_cast<size_t>(key)); }
  // Nothing in the frame after a strike, when the key is on its way up.
  void Strike(Key key);
  // Lands the finger, unless it is down.
  void Tap(Vec2 point);
  // Moves the finger by some pixels over the middle of the screen. Landing it takes a frame, and
  // so does lifting it when it has come too far.
  void Swipe(Vec2 pixels);

  void PlayFrame();

 private:
  Phone& _phone;
  std::bitset<KeyCount> _held;
  std::bitset<KeyCount> _wanted;
  std::optional<Vec2> _finger;
  std::optional<Vec2> _wantedFinger;
};

}  // namespace Kerbside
