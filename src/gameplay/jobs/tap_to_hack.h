#pragma once

#include <optional>
#include <string>

#include "engine/ui/label.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/slider.h"
#include "packages/vehicle/enter_exit.h"

namespace Kerbside::LM {

// The phone on which a modern car is hacked. Taps raise a gauge that sinks by itself, and while it
// is within its window a text is typed out. It runs once, from when it is enabled, and goes away
// without a word once the job has ended some other way.
class TapToHack final : public Component, public PointerListener {
 public:
  // The panel's local positions, and the time from one to the other.
  static constexpr Vec3 Shown{0, 0, 0};
  static constexpr Vec3 Hidden{0, -1000, 0};
  static constexpr double SlideSeconds = 0.5;
  // Of the gauge, both included.
  static constexpr float WindowLow = 0.5f;
  static constexpr float WindowHigh = 0.8f;

  void OnPointerDown(const PointerEvent&) override;
  void DontType() { Type = false; }
  void GameTimer();
  // Nothing, unless the job is still running.
  void JumpStartCar();

  // Set by the scene.
  std::optional<std::string> TextFile;
  Ref<Label> ScreenText;
  Ref<Slider> SliderFill;
  Ref<Label> SliderValueText;
  Ref<Label> TimerText;
  int TimerStart = 60;  // seconds

  // Set by whoever enables it.
  Ref<Enterable> Vehicle;

  Ref<Occupant> Player;
  std::string WordToType;
  int Timer = 0;
  int minutes = 0;
  int seconds = 0;
  bool Type = false;  // a tap is being felt
  bool Stop = false;

 private:
  void OnStart() override;
  void OnFrame() override;

  void Abandon();
  Routine BuildText();
  Routine HackComplete();
  void ShowTimer();
};

}  // namespace Kerbside::LM
