#pragma once

#include <vector>

#include "engine/render/blob_shadow.h"
#include "engine/render/model.h"
#include "engine/render/particle_emitter.h"
#include "packages/vehicle/vehicle_controller.h"

namespace Kerbside {

// Shows what the car beside it is doing. Any of these may be left out.
class CarAppearance final : public Component {
 public:
  // One for each of the controller's wheels, in their order.
  std::vector<Ref<SceneObject>> WheelModels;
  Ref<Model> BrakeLights;
  Ref<Model> ReverseLights;
  Ref<BlobShadow> Shadow;
  std::vector<Ref<ParticleEmitter>> TyreSmoke;

 private:
  void OnCreate() override;
  void OnFrame() override;

  void PlaceShadow() const;

  Ref<VehicleController> _car;
};

}  // namespace Kerbside
