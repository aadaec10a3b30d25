#include "packages/vehicle/vehicle_controller.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/sane.h"
#include "engine/scripting.h"

namespace Kerbside {
namespace {

constexpr float Gravity = -PhysicsWorld::Gravity.y;
// Metres a second.
constexpr float Standstill = 0.7f;
constexpr float TopReverseSpeed = 10;
// Metres a second each second.
constexpr float FullBraking = 13;
constexpr float EngineBraking = 1.6f;
constexpr float Holding = 4;  // at a standstill, and so light that another car can shove it aside
constexpr float HandBraking = 7;

constexpr float FullLock = glm::radians(38.0f);
// Of full lock, each second: at walking pace, and at speed.
constexpr float SteeringIn = 4.5f;
constexpr float SteeringInAtSpeed = 2;
constexpr float SteeringBack = 8;

// The tyres can do this much more than is asked of them, and the rear ones a little more again.
constexpr float GripReserve = 1.3f;
constexpr float RearGrip = 1.15f;
constexpr float HandBrakedGrip = 0.42f;

bool IsFront(const WheelCollider& wheel) { return wheel.Object().LocalPosition().z > 0; }

// From 0 at town pace to 1 on the open road, in metres a second.
float Pace(float speed) {
  constexpr float Town = 20 / 3.6f;
  constexpr float OpenRoad = 90 / 3.6f;
  return glm::smoothstep(Town, OpenRoad, std::abs(speed));
}

// The share of the tyres' grip that full steering asks for. A key is all or nothing, and at speed
// one held a moment too long would swing the car round.
float SteeringShare(float speed) {
  constexpr float AtSpeed = 0.45f;
  return glm::mix(1.0f, AtSpeed, Pace(speed));
}

}  // namespace

float VehicleController::Speed() const {
  return _body ? glm::dot(_body->Velocity(), Object().Forward()) : 0;
}

float VehicleController::Skid() const {
  float slip = 0;
  for (const Ref<WheelCollider>& wheel : Wheels) {
    if (const auto& hit = wheel->GroundHit()) {
      slip = std::max(slip, std::hypot(hit->ForwardSlip / 2, hit->SidewaysSlip));
    }
  }
  return glm::smoothstep(0.16f, 0.4f, slip);
}

int VehicleController::WheelsOnGround() const {
  return static_cast<int>(std::ranges::count_if(
      Wheels, [](const Ref<WheelCollider>& wheel) { return wheel->GroundHit().has_value(); }));
}

void VehicleController::OnCreate() {
  _body = Object().Find<RigidBody>();
  Bounds hubs;
  for (const Ref<WheelCollider>& wheel : Wheels) hubs.Include(wheel->Object().LocalPosition());
  _wheelbase = std::max(hubs.Size().z, 1.0f);
}

void VehicleController::OnPhysicsStep() {
  const bool isDriven = CanControl && IsEngineRunning;
  const DriveInput input = isDriven ? Controls : DriveInput();
  const float steer = Sane::Within(input.Steer, -1, 1);
  const bool isTurningIn = steer * _steer >= 0 && std::abs(steer) > std::abs(_steer);
  const float turningIn = glm::mix(SteeringIn, SteeringInAtSpeed, Pace(Speed()));
  const float reach = (isTurningIn ? turningIn : SteeringBack) * Clock::Delta();
  _steer = std::clamp(steer, _steer - reach, _steer + reach);

  const float brake = ReadPedals(input);
  WorkWheels(isDriven ? brake : 1, input.HandBrake);
  if (isDriven && WheelsOnGround() >= 2) Steady(input.HandBrake);
}

void VehicleController::OnDisable() {
  _drive = 0;
  _isBraking = false;
  if (_body && std::ranges::all_of(Wheels, &Ref<WheelCollider>::Get)) WorkWheels(1, false);
}

float VehicleController::ReadPedals(const DriveInput& input) {
  const float throttle = Sane::Within(input.Throttle, 0, 1);
  const float brakePedal = Sane::Within(input.Brake, 0, 1);
  const float speed = Speed();
  const float brake = speed > Standstill ? brakePedal : speed < -Standstill ? throttle : 0;
  _isBraking = brake > 0;
  _drive = _isBraking ? 0 : throttle - brakePedal;
  if (input.HandBrake && std::abs(speed) < Standstill) _drive = 0;
  if (_drive != 0) return 0;
  return std::abs(speed) < Standstill ? Holding / FullBraking
                                      : std::max(brake, EngineBraking / FullBraking);
}

float VehicleController::Drift() const {
  constexpr float Walking = 3;
  const float speed = Speed();
  return speed < 0 ? 0 : std::atan2(glm::dot(_body->Velocity(), Object().Right()), speed + Walking);
}

// Full steering is the tightest bend that the grip allows at this speed. In a slide the wheels also
// trail, as a driver would let them.
float VehicleController::SteerAngle() const {
  constexpr float TyreSlip = glm::radians(1.5f);
  const float speed = Speed();
  const float grip = Handling.Grip * SteeringShare(speed);
  const float tightest = std::atan2(_wheelbase * grip * Gravity, speed * speed) + TyreSlip;
  const float slide = Drift() - std::clamp(Drift(), -0.15f, 0.15f);
  return std::clamp(_steer * std::min(tightest, FullLock) + 0.6f * slide, -FullLock, FullLock);
}

void VehicleController::WorkWheels(float brake, bool isHandBraking) {
  const float topSpeed = _drive < 0 ? TopReverseSpeed : Handling.TopSpeed / 3.6f;
  const float pace = Speed() / topSpeed;
  const float pull = _drive * Handling.Acceleration * std::max(1 - pace * pace, 0.0f);
  const float share = _body->Mass() / static_cast<float>(Wheels.size());
  const float steerAngle = glm::degrees(SteerAngle());

  for (const Ref<WheelCollider>& wheel : Wheels) {
    const bool isFront = IsFront(*wheel);
    const bool isHeld = isHandBraking && !isFront;
    // In the air a driven wheel would race, and land with a jerk.
    const bool isPulling = wheel->GroundHit() && !isHeld;
    const float slowing =
        brake * FullBraking * (isFront ? 1.2f : 0.8f) + (isHeld ? HandBraking : 0);
    wheel->MotorTorque = isPulling ? pull * share * wheel->Radius : 0;
    wheel->BrakeTorque = slowing * share * wheel->Radius;
    wheel->SteerAngle = isFront ? steerAngle : 0;
    wheel->ForwardFriction.Stiffness = Handling.Grip * GripReserve * RearGrip;
    wheel->SidewaysFriction.Stiffness = Handling.Grip * GripReserve *
                                        (isFront  ? 1
                                         : isHeld ? HandBrakedGrip
                                                  : RearGrip);
  }
}

// Nudges the rate at which it turns towards what the driver asks for, and its nose towards where
// it goes once a slide grows too wide.
void VehicleController::Steady(bool isHandBraking) {
  constexpr float InertiaPerMass = 1.9f;  // square metres, of a car about its upright axis
  constexpr float Firmness = 5;           // each second
  constexpr float WidestSlide = glm::radians(27.0f);

  const float speed = Speed();
  const float byLock = std::abs(speed) * std::tan(FullLock) / _wheelbase;
  const float byGrip =
      Handling.Grip * SteeringShare(speed) * Gravity / std::max(std::abs(speed), 1.0f);
  const float fastest = std::min(byLock, isHandBraking ? std::max(byGrip, 2.0f) : byGrip);
  const float allowed = isHandBraking ? WidestSlide : WidestSlide / 3;
  const float wanted = _steer * std::copysign(fastest, speed) +
                       7 * (Drift() - std::clamp(Drift(), -allowed, allowed));

  const Vec3 up = Object().Up();
  const float lack = wanted - glm::dot(_body->AngularVelocity(), up);
  _body->AddTorque(up * lack * Firmness * InertiaPerMass * _body->Mass());
}

}  // namespace Kerbside
