#pragma once

#include "engine/core/random.h"
#include "playtest/phone.h"
#include "playtest/script.h"

namespace Kerbside {

// Carries out the steps of a script. Both functions throw StepFailure.
class Player {
 public:
  // So that a slip of the pen shows before the game starts, and not minutes into it.
  static void Check(const Step& step) { VerbOf(step); }

  Player(Phone& phone, uint64_t seed) : _phone(phone), _random(seed) {}

  void Perform(const Step& step) { (this->*VerbOf(step).Perform)(step); }

 private:
  struct Verb {
    std::string_view Usage;  // begins with its name
    std::vector<std::string_view> Shapes;
    void (Player::*Perform)(const Step&);
  };

  static const Verb& VerbOf(const Step& step);

  void Wait(const Step& step);
  void Tap(const Step& step);
  void Hold(const Step& step);
  void Drag(const Step& step);
  void Hover(const Step& step);
  void PressKey(const Step& step);
  void Type(const Step& step);
  void See(const Step& step);
  void Gone(const Step& step);
  void Scene(const Step& step);
  void ChangeAdHabit(const Step& step);
  void ChangeBackground(const Step& step);
  void ChangeConnection(const Step& step);
  void Restart(const Step& step);
  void Autopilot(const Step& step);
  void Monkey(const Step& step);
  void Shot(const Step& step);
  void Dump(const Step& step);
  void MeasureFrameRate(const Step& step);

  Vec2 PointOf(const Step& step, size_t firstArgument) const;
  Vec2 WaitForControl(const std::string& label);
  void Expect(double seconds, const std::string& otherwise, const std::function<bool()>& condition);

  Phone& _phone;
  RandomStream _random;
};

}  // namespace Kerbside
