#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/core/enum_names.h"
#include "engine/core/math.h"

namespace Kerbside {

// Letters go by their place on a US keyboard, so that W, A, S and D are neighbours on any layout.
BOOST_DEFINE_ENUM_CLASS(Key, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X,
                        Y, Z, Left, Right, Up, Down, Space, Escape, Enter, Tab, Shift, Backspace,
                        Delete, Home, End)
constexpr size_t KeyCount = static_cast<size_t>(Key::End) + 1;

enum class MouseButton { Primary, Secondary, Middle };
constexpr size_t MouseButtonCount = 3;

// What a host tells the engine. Positions are pixels from the bottom left.
namespace InputEvents {

// A press of a key that is held is the keyboard's repeat.
struct KeyChange {
  Key Changed;
  bool IsDown;
};
struct Typing {
  std::string Text;
};
struct MouseMove {
  Vec2 Position;
};
struct MouseButtonChange {
  MouseButton Changed;
  bool IsDown;
};
struct Wheel {
  float Notches;  // positive away from the player
};
// A finger lands, moves or lifts.
struct Touch {
  int64_t Finger;
  Vec2 Position;
  bool IsDown;
  bool IsMotion = false;  // then a finger that is not down, having been cancelled, does not land
};
// Lets go of everything, without clicking anything.
struct Cancel {};

}  // namespace InputEvents

using InputEvent = std::variant<InputEvents::KeyChange, InputEvents::Typing, InputEvents::MouseMove,
                                InputEvents::MouseButtonChange, InputEvents::Wheel,
                                InputEvents::Touch, InputEvents::Cancel>;

}  // namespace Kerbside
