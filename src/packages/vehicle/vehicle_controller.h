#pragma once

#include <boost/describe/class.hpp>
#include <vector>

#include "engine/physics/rigid_body.h"
#include "packages/vehicle/drive_input.h"

namespace Kerbside {

struct CarHandling {
  float TopSpeed = 125;    // km/h
  float Acceleration = 8;  // metres a second each second, from a standstill
  float Grip = 1.5f;       // the hardest bend that it takes, as a multiple of gravity
};
BOOST_DESCRIBE_STRUCT(CarHandling, (), (TopSpeed, Acceleration, Grip))

enum class AudioMode { Off, On };

// A forgiving car on the rigid body beside it, with all wheels driven. It steers no harder than its
// tyres can bear, and catches its own tail unless the hand brake is pulled. Without its engine,
// without control, or disabled, it brakes to a stop.
class VehicleController final : public Component {
 public:
  CarHandling Handling;
  // Children of its object. Those ahead of the origin steer, and the others have the hand brake.
  std::vector<Ref<WheelCollider>> Wheels;

  // It holds until the driver changes it.
  DriveInput Controls;
  bool CanControl = true;
  bool IsEngineRunning = false;
  AudioMode Audio = AudioMode::On;

  RigidBody& Body() const { return *_body; }
  // Metres a second along the car; negative backwards.
  float Speed() const;
  // What it made of the pedals in the last step: from -1, in reverse, to 1.
  float Drive() const { return _drive; }
  bool IsBraking() const { return _isBraking; }
  // From 0 to 1: how much its tyres are sliding.
  float Skid() const;
  int WheelsOnGround() const;

 private:
  void OnCreate() override;
  void OnPhysicsStep() override;
  void OnDisable() override;

  // Returns how hard to brake, from 0 to 1.
  float ReadPedals(const DriveInput& input);
  // The angle from where the car points to where it goes, in radians to the right.
  float Drift() const;
  float SteerAngle() const;
  void WorkWheels(float brake, bool isHandBraking);
  void Steady(bool isHandBraking);

  Ref<RigidBody> _body;
  float _wheelbase = 1;
  float _steer = 0;  // the driver's, eased
  float _drive = 0;
  bool _isBraking = false;
};

}  // namespace Kerbside
