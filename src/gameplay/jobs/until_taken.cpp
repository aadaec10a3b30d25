/*
 * Takes the sign's visibility each frame from the parent car, which must carry both a MapMarker
 * and a VehicleController.
 */
#include "gameplay/jobs/until_taken.h"

#include "engine/scene/scene_object.h"
#include "packages/hud/map_marker.h"
#include "packages/vehicle/vehicle_controller.h"

namespace Kerbside {

void UntilTaken::OnFrame() {
  const SceneObject& car = *Object().Parent();
  Object().SetActive(car.Find<MapMarker>()->IsEnabled() &&
                     !car.Find<VehicleController>()->IsEngineRunning);
}

}  // namespace Kerbside
