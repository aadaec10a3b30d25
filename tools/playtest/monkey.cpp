/*
 * Plays at random for a stretch of the phone's time. Each round draws one antic by weight and
 * performs it, and all choices come from the caller's random stream, so the order of the draws is
 * part of what makes a run repeatable. Keys and fingers may stay down from one antic to the next;
 * the end of the run cancels them and restores the connection.
 */
#include "playtest/monkey.h"

#include <numeric>

#include "engine/input/input.h"
#include "playtest/sight.h"

namespace Kerbside {
namespace {

using namespace InputEvents;

constexpr int Fingers = 3;
constexpr Key UsualKeys[] = {Key::W, Key::A, Key::S,     Key::D,      Key::E,
                             Key::F, Key::C, Key::Space, Key::Escape, Key::Enter};
constexpr const char* Typings[] = {"a", "Kerb side ", "é€😀", "{0}%&\\\"", "\xFF\xC0", "\n\t"};

struct Monkey {
  // Braces make C++ evaluate the two draws from left to right, which plain function arguments
  // would not promise.
  Vec2 AnyPoint() { return Vec2(Screen::Size()) * Vec2{Dice.Between(0, 1), Dice.Between(0, 1)}; }

  Vec2 PointOnAControl() {
    const std::vector<SeenControl> controls = PressableControls();
    return controls.empty() ? AnyPoint()
                            : controls[Dice.Index(static_cast<int>(controls.size()))].Point;
  }

  bool Chance(float share) { return Dice.Between(0, 1) < share; }

  // The mouse is not heard while a finger is down.
  void LiftFingers() {
    // Uses the same finger numbers, 0 to 2, that ChangeAFinger puts down, and stops as soon as no
    // touch is left.
    for (int finger = 0; finger < Fingers && Input::TouchCount() > 0; ++finger) {
      Device.Feed(Touch{finger, Input::PointerPosition(), false});
    }
  }

  void TapAControl() {
    LiftFingers();
    Device.Tap(PointOnAControl());
  }

  void TapAnywhere() {
    LiftFingers();
    Device.Tap(AnyPoint());
  }

  void Hover() { Device.Hover(AnyPoint()); }
  void Idle() { Device.Wait(Dice.Between(0, 1.5f)); }
  void TurnWheel() { Device.Feed(Wheel{Dice.Between(-3, 3)}); }
  void Type() { Device.Feed(Typing{Typings[Dice.Index(std::size(Typings))]}); }
  void SecondButton() { Device.Feed(MouseButtonChange{MouseButton::Secondary, Chance(0.4f)}); }
  void Restart() { Device.Restart(); }

  void Drag() {
    LiftFingers();
    // Both ends are drawn in statements of their own, because the order in which a call evaluates
    // its arguments is unspecified.
    const Vec2 from = Chance(0.5f) ? PointOnAControl() : AnyPoint();
    const Vec2 to = AnyPoint();
    Device.Drag(from, to, Dice.Between(0, 0.8f));
  }

  // Keys and fingers stay down while other things happen.
  void ChangeAKey() {
    // Four in five draws come from the usual keys, the rest from the whole range of keys.
    const Key key = Chance(0.8f) ? UsualKeys[Dice.Index(std::size(UsualKeys))]
                                 : static_cast<Key>(Dice.Index(KeyCount));
    Device.Feed(KeyChange{key, Chance(0.5f)});
  }

  void ChangeAFinger() { Device.Feed(Touch{Dice.Index(Fingers), PointOnAControl(), Chance(0.4f)}); }

  void LeaveForAWhile() {
    Device.SetInBackground(true);
    Device.Wait(Dice.Between(0, 3));
    Device.SetInBackground(false);
  }

  void ChangeTheConnection() { Device.SetOnline(Chance(0.7f)); }

  Phone& Device;
  RandomStream& Dice;
};

struct Antic {
  int Weight;
  void (Monkey::*Perform)();
};

// The weights add up to 1000, so each is a share per thousand: a restart comes about twice in a
// thousand antics.
constexpr Antic Antics[] = {
    {280, &Monkey::TapAControl}, {60, &Monkey::TapAnywhere},    {80, &Monkey::Drag},
    {40, &Monkey::Hover},        {200, &Monkey::ChangeAKey},    {100, &Monkey::ChangeAFinger},
    {30, &Monkey::TurnWheel},    {30, &Monkey::Type},           {20, &Monkey::SecondButton},
    {130, &Monkey::Idle},        {12, &Monkey::LeaveForAWhile}, {16, &Monkey::ChangeTheConnection},
    {2, &Monkey::Restart},
};

const Antic& Choose(RandomStream& random) {
  constexpr int Total =
      std::accumulate(std::begin(Antics), std::end(Antics), 0,
                      [](int sum, const Antic& antic) { return sum + antic.Weight; });
  const Antic* antic = Antics;
  // Walks the list, taking off each weight passed: ticket 300 is not below 280, leaves 20, and 20
  // is below 60, so it picks TapAnywhere. A ticket below Total always stops within the list.
  for (int ticket = random.Index(Total); ticket >= antic->Weight; ++antic) ticket -= antic->Weight;
  return *antic;
}

}  // namespace

void PlayLikeAMonkey(Phone& phone, RandomStream& random, double seconds) {
  Monkey monkey{phone, random};
  // Random input may quit the game, and the run has to go on afterwards. It is switched off again
  // at the end.
  phone.RestartsAfterQuit = true;
  phone.SetInBackground(false);
  // The time is checked only between antics, so the last one may run past the end.
  for (const double end = phone.Now() + seconds; phone.Now() < end;)
    (monkey.*Choose(random).Perform)();
  phone.Feed(Cancel());
  phone.SetOnline(true);
  phone.RestartsAfterQuit = false;
}

}  // namespace Kerbside
