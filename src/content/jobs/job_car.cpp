/*
 * Builds the car of a job and fits it with the parts that its kind of theft needs. The kind
 * decides the tag, which parts open, the map icon and which components are added. A battery job
 * ends early with an interactive hood and a tagged battery, while the other kinds get `Theft` on
 * the car's colliders, and hot-wiring also gets a door and a wire rig.
 */
#include "content/jobs/job_car.h"

#include "content/cars/car_builder.h"
#include "content/jobs/signposts.h"
#include "engine/ui/icons.h"
#include "gameplay/interaction/car_interact.h"
#include "gameplay/jobs/until_taken.h"
#include "gameplay/tags.h"
#include "gameplay/world/theft.h"
#include "packages/hud/map_marker.h"

namespace Kerbside {
namespace {

void BuildJobCar(SceneObject& root, const JobPlan& job, const WireGuide& guide) {
  const CarDesign design = job.Design();
  // The opening parts asked for here have to agree with the branches below, which use `car.Hood`
  // for a battery job and `car.Door` for hot-wiring.
  const Car car = BuildCar(root, {.Model = job.Car,
                                  .Paint = design.Paint,
                                  .Tag = job.Kind == JobKind::HotWire ? Tags::TheftCar
                                         : job.Kind == JobKind::Hack  ? Tags::ModernCar
                                                                      : "",
                                  .HasOpeningDoor = job.Kind == JobKind::HotWire,
                                  .HasOpeningHood = job.Kind == JobKind::Battery});
  root.Add<MapMarker>(job.Kind == JobKind::Battery ? Icons::Battery : Icons::Key,
                      Signposts::JobColor);
  Signposts::AddArrow(root, design.RoofHeight + 0.7f, Signposts::JobColor).Add<UntilTaken>();

  if (job.Kind == JobKind::Battery) {
    car.Hood->Add<CarInteract>();
    // Returning here keeps `Theft` off the car, since the battery is the thing to take.
    return car.Battery->SetTag(Tags::Battery);
  }
  for (const Ref<SceneObject>& collider : car.Colliders) collider->Add<Theft>();
  if (job.Kind == JobKind::HotWire) {
    CarInteract& door = car.Door->Add<CarInteract>();
    door.WindShield = car.Window;
    door.WireBoxAnim = AddWireRig(*car.Dashboard, guide);
  }
}

}  // namespace

ObjectTemplate JobCarTemplate(const JobPlan& job, const WireGuide& guide) {
  // Both are captured by copy, because the template is built after the caller's list of plans has
  // gone.
  return {JobCarName, [job, guide](SceneObject& root) { BuildJobCar(root, job, guide); }};
}

}  // namespace Kerbside
