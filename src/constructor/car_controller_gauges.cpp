// The speed and rev dials of a racing car, and its gear.

#include <algorithm>

#include "constructor/car_controller.h"
#include "constructor/parameters_keeper.h"
#include "engine/core/format.h"
#include "engine/core/screen.h"
#include "engine/gui/gui.h"

namespace Kerbside::Dorvel {
namespace {

// A needle's sweep: from -45 degrees at nothing, clockwise, to `sweep` - 45 at full scale.
float NeedleAngle(float share, float sweep) { return std::clamp(share, 0.0f, 1.0f) * sweep - 45; }

void DrawDial(const GuiRect& place, const Texture& dial, const SharedTexture& needle,
              float degrees) {
  Gui::DrawTexture(place, dial);
  if (!needle) return;
  const Gui::Turn turn(degrees, {place.X + place.Width / 2, place.Y + place.Height / 2});
  Gui::DrawTexture(place, *needle);
}

}  // namespace

void CarController::OnGui() {
  if (!ParamsKeeper || !ParamsKeeper->Engine.IsEngineWorking) return;
  const Vec2 screen = Screen::Size();
  const float W = screen.x;
  const float H = screen.y;

  if (Speedometer) {
    DrawDial({W - 250, H - 250, 250, 250}, *Speedometer, Pointer,
             NeedleAngle(ParamsKeeper->Speed / 180, 270));
  }
  if (Tahometer) {
    DrawDial({W - 450, H - 220, 200, 200}, *Tahometer, Pointer,
             NeedleAngle(CurrentRPM / MaxRpm, 185));
  }
  Gui::Label({W - 370, H - 100, 50, 30}, Format("Gear: {0}", CurrentGear));
}

}  // namespace Kerbside::Dorvel
