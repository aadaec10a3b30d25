/*
 * Makes one DriveInput out of either the keyboard's axes or the on-screen buttons. The settings
 * are asked on each call, and without any the keyboard is used. The buttons read are those enabled
 * last, which a static reference keeps.
 */
#include "packages/vehicle/mobile_buttons.h"

#include "engine/input/input.h"
#include "engine/scripting.h"
#include "packages/vehicle/vehicle_settings.h"

namespace Kerbside {
namespace {

bool IsMobile() {
  const VehicleSettings* settings = VehicleSettings::Instance();
  return settings && settings->Controller == ControllerType::Mobile;
}

float ValueOf(const Ref<HoldButton>& button) { return button->IsHeld() ? 1 : 0; }

}  // namespace

DriveInput MobileButtons::PlayerInput() {
  if (!IsMobile()) {
    // One axis works both pedals: 0.6 is throttle 0.6 and brake 0, and -0.6 the reverse.
    const float pedals = Input::AxisValue("Vertical");
    return {std::max(pedals, 0.0f), std::max(-pedals, 0.0f), Input::AxisValue("Horizontal"),
            Input::IsHeld(Key::Space)};
  }
  if (!_current) return {};
  const MobileButtons& buttons = *_current;
  // Left and right held together cancel out.
  return {ValueOf(buttons.Throttle), ValueOf(buttons.Brake),
          ValueOf(buttons.Right) - ValueOf(buttons.Left), buttons.HandBrake->IsHeld()};
}

void MobileButtons::CheckController() {
  for (const Ref<HoldButton>& button : {Left, Right, Throttle, Brake, HandBrake}) {
    button->Object().SetActive(IsMobile());
  }
}

void MobileButtons::OnEnable() {
  _current = this;
  CheckController();
}

}  // namespace Kerbside
