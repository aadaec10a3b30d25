/*
 * Carries the state of the VehicleController on the same object over to the car's wheels, lights,
 * shadow and smoke in each frame. The controller is looked up once, on creation, so it has to be
 * there by then.
 */
#include "packages/vehicle/car_appearance.h"

#include "engine/scripting.h"

namespace Kerbside {

void CarAppearance::OnCreate() { _car = Object().Find<VehicleController>(); }

void CarAppearance::OnFrame() {
  for (size_t i = 0; i < WheelModels.size(); ++i) {
    // The loop runs over the models, so there may be fewer of them than wheels.
    const Pose hub = _car->Wheels.at(i)->WorldPose();
    WheelModels[i]->SetPose(hub.Position, hub.Rotation);
  }
  if (BrakeLights) BrakeLights->SetEnabled(_car->IsBraking());
  if (ReverseLights) ReverseLights->SetEnabled(_car->Drive() < 0);
  if (Shadow) PlaceShadow();

  const bool isSmoking = _car->Skid() > 0.6f;
  for (const Ref<ParticleEmitter>& smoke : TyreSmoke) {
    // Called only on a change, so smoke that already plays is not started again in each frame.
    if (isSmoking != smoke->IsPlaying()) isSmoking ? smoke->Play() : smoke->Stop();
  }
}

// On the highest ground under a wheel, or a kerb would swallow half of it.
void CarAppearance::PlaceShadow() const {
  const WheelHit* highest = nullptr;
  for (const Ref<WheelCollider>& wheel : _car->Wheels) {
    const std::optional<WheelHit>& hit = wheel->GroundHit();
    if (hit && (!highest || hit->Point.y > highest->Point.y)) highest = &*hit;
  }
  // With every wheel off the ground, the shadow's point and normal stay as they last were.
  if (!highest) return;
  Shadow->GroundPoint = highest->Point;
  Shadow->GroundNormal = highest->Normal;
}

}  // namespace Kerbside
