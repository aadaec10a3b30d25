#pragma once

#include <array>

#include "constructor/animated_car_parts.h"
#include "constructor/car_controller.h"
#include "constructor/parameters_keeper.h"
#include "engine/scene/assembly.h"
#include "support/physics_fixture.h"

namespace Kerbside::Dorvel {

// A small car built by hand, without the garage: a body with a box collider and a rigid body, four
// wheels FL, FR, RL, RR with their records in a keeper, the controller and the animated parts, and
// a hub part at each corner under "Suspension". The front wheels steer and the rear ones take the
// hand brake. It is set up as the garage's checks would leave it, but with no engine parts: the
// default gears, and `motor` on the wheels that the drive names.
class CarRigTest : public PhysicsTest {
 protected:
  struct Settings {
    float Mass = 1100;
    float MotorPower = 800;
    Drive Driven = Drive::RWD;
    float BrakingEfficiency = 1500;
    Vec3 Position{0, 0.05f, 0};
    bool IsOnGround = true;
  };

  void Build(const Settings& settings) {
    Build(settings, [](SceneObject&, ParametersKeeper&) {});
  }
  // `change` runs before any of the car's components is created.
  template <class Change>
  void Build(const Settings& settings, const Change& change) {
    if (settings.IsOnGround) AddGround();
    Assemble([&] {
      SceneObject& car = SceneObject::Create("car");
      car.SetPosition(settings.Position);
      Car = car;
      Keeper = car.Add<ParametersKeeper>();
      Controller = car.Add<CarController>();
      Animation = car.Add<AnimatedCarParts>();
      car.Add<Collider>(BoxShape{{0, 0.7f, 0}, {1.7f, 0.8f, 4.2f}}, ColliderKind::Solid);
      Body = car.Add<RigidBody>(settings.Mass);
      Body->CentreOfMass = {0, 0.45f, 0.2f};

      SceneObject& suspension = car.AddChild("Suspension");
      SceneObject& dummy = car.AddChild("EngineDummy");
      dummy.SetLocalPosition({0, 0.6f, 1.3f});
      Keeper->Engine.EngineDummy = dummy;
      Keeper->Engine.MotorPower = settings.MotorPower;
      Keeper->CarName = "Rig";

      static constexpr std::array<Vec2, CornerCount> Places{
          Vec2(-0.75f, 1.3f), Vec2(0.75f, 1.3f), Vec2(-0.75f, -1.3f), Vec2(0.75f, -1.3f)};
      for (int corner = 0; corner < CornerCount; ++corner) {
        const bool isFront = corner < 2;
        aWheel& wheel = Keeper->Wheels.emplace_back();
        wheel.wheelLocation = static_cast<WheelLocation>(corner);
        const std::string name = EnumName(wheel.wheelLocation);

        SceneObject& mount = car.AddChild("wheel " + name);
        mount.SetLocalPosition(AtHeight(Places[corner], 0.44f));
        wheel.WheelCollider = mount.Add<WheelCollider>();
        wheel.WheelCollider->SidewaysFriction.Stiffness = isFront ? 1 : 1.15f;
        Wheels[corner] = wheel.WheelCollider;

        SceneObject& hubDummy = car.AddChild("hub dummy " + name);
        hubDummy.SetLocalPosition(AtHeight(Places[corner], 0.34f));
        wheel.HubDummy = hubDummy;
        SceneObject& hub = suspension.AddChild("Hub " + name);
        hub.SetLocalPosition(hubDummy.LocalPosition());
        CarPart& part = hub.Add<CarPart>();
        part.parttype = PartType::SuspensionPart;
        part.suspensionparttype = SuspensionPartType::Hub;
        part.location = static_cast<Location>(corner);
        part.rotationAxis = RotationAxis::Y;
        wheel.Hub = hub;

        wheel.steering = isFront;
        wheel.handbrake = !isFront;
        wheel.BrakingEfficiency = settings.BrakingEfficiency;
        wheel.motor = settings.Driven == Drive::AWD || (settings.Driven == Drive::FWD) == isFront;
      }
      change(car, *Keeper);
    });
  }

  // Race mode, as the race start leaves it.
  void Race() {
    for (const Ref<WheelCollider>& wheel : Wheels) wheel->BrakeTorque = 0;
    Keeper->Engine.IsEngineWorking = true;
  }

  aWheel& Wheel(WheelLocation corner) { return *Keeper->Corner(corner); }
  float ForwardSpeed() const { return glm::dot(Body->Velocity(), Car->Forward()) * 3.6f; }

  void Hold(Key key) { Feed({InputEvents::KeyChange{key, true}}); }
  void Release(Key key) { Feed({InputEvents::KeyChange{key, false}}); }

  Ref<SceneObject> Car;
  Ref<RigidBody> Body;
  Ref<ParametersKeeper> Keeper;
  Ref<CarController> Controller;
  Ref<AnimatedCarParts> Animation;
  std::array<Ref<WheelCollider>, CornerCount> Wheels;
};

}  // namespace Kerbside::Dorvel
