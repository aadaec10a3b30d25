#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "constructor/car_constructor_core.h"
#include "support/physics_fixture.h"

namespace Kerbside {

// A small garage built by hand: the main camera with the core and the camera controller, a shop, a
// garage, the cars' container, the garage and race points, the preview camera and turntable, and
// one complete front-drive car, "Kart", on a flat floor.
//
// The kart's parts, all with box models and named as the player sees them:
//   Body:       "Car body" (paintable, with a trigger box), "Hood" (openable, paintable, on the car
//               body), "Steering wheel", "Driver seat"
//   Engine:     "Engine block" (FWD, family "Kart", parent of the others) and a stock part of
//               each kind the engine check asks for, "Stock Camshaft" ... "Stock GearBox"; each
//               depends on the block, the head cover on the head and the camshaft as well
//   Suspension: for each corner C of FL, FR, RL, RR: "Hub C", "Brake disk C" (1500), "Caliper C"
//               (500), "Absorber C" (travel 15 cm, spring 35000, damper 4500), "Wheel C"; and
//               "Beam axle"
// The steering wheel's dummy is under the body's root, the arms' and the beam axle's under the
// suspension's, so that the checks and the group switches find what hangs from them.
// The garage holds "Sport absorber FL" (12 cm, 50000, 5000). The shop sells "Sport camshaft"
// (1500), "Spacer FL" (WiderOffset 5; 300), "Roof rack" (900), and "Truck camshaft" of another
// family. The engine's power is 800.
class ConstructorTest : public PhysicsTest {
 public:
  using Change = std::function<void(Dorvel::CarConstructorCore&)>;
  using Describe = std::function<void(Dorvel::CarPart&)>;

  // What is in the running garage, for helpers outside the fixture too.
  static Dorvel::CarConstructorCore& Core();
  static SceneObject& Kart();
  static Dorvel::ParametersKeeper& Keeper();
  static Dorvel::aWheel& Wheel(Dorvel::WheelLocation corner);

  // The part of that name on the kart, else in the garage, else in the shop. Throws when there is
  // none.
  static Dorvel::CarPart& Part(std::string_view name);
  // Active under the kart.
  static bool IsMounted(std::string_view name);
  // Its place in the garage list, or -1.
  static int GarageIndex(std::string_view name);

  // As the garage list and a click on the part would.
  static void Mount(std::string_view name);
  static void Unmount(std::string_view name);

  // A new part under `parent`: a small box, of kind Other in its group, unmountable, of 10 kg and
  // fitting the kart. `describe` fills in the rest.
  static Dorvel::CarPart& AddPart(SceneObject& parent, std::string name, Dorvel::PartType group,
                                  const Describe& describe = {});
  // The same in the garage, as if bought.
  static Dorvel::CarPart& AddToGarage(std::string name, Dorvel::PartType group,
                                      const Describe& describe = {});

  // The tip on show, or "" when none.
  static std::string Tip();
  // The core's sounds that are playing, by name ("Error", "Mount", ...), and silence for them.
  static Lines Heard();
  static void Hush();
  // Where the part's model is, in the world.
  static Vec3 CentreOf(std::string_view name);

 protected:
  // Opens the garage with the kart chosen by the scene, and lets it settle on its wheels.
  ConstructorTest();

  // Starts again. `change` runs once the scene is built and before the core starts, so it may take
  // references away, un-choose the car (Car = nullptr for the car-choice screen) and so on.
  void OpenGarage(Change change = {});

  // Puts the main camera `distance` metres from the part's centre, looking at it along `from`,
  // holds the camera controller still, and points the mouse at the part. Takes a frame.
  void PointAt(std::string_view name, Vec3 from = {0, 1, 0}, float distance = 2);
  // A press and release of the primary button where the mouse is. Two frames.
  void ClickHere();
};

}  // namespace Kerbside
