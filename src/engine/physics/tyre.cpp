#include "engine/physics/tyre.h"

#include "engine/physics/queries.h"
#include "engine/physics/sane.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {
namespace {

constexpr float StrongestTorque = 1e6f;
constexpr float FastestWheel = 1000;  // radians a second
constexpr float SlipFloor = 4;        // metres a second, which keeps slips finite at a standstill
// The curves give no force without slip, so a car would creep down any slope. From the second of
// these speeds down to the first, the tread comes to stick.
constexpr Vec2 StickingSpeeds{0.25f, 0.5f};
// Beyond the end of its travel, as a multiple of the spring.
constexpr float BumpStop = 6;
// Steeper than this is a wall. The cosine of the slope.
constexpr float SteepestGround = 0.4f;

FrictionCurve SaneCurve(const FrictionCurve& curve) {
  const float peak = Sane::Within(curve.PeakSlip, 0.01f, 10);
  return {peak, Sane::Within(curve.SlidingSlip, peak * 1.01f, 20),
          Sane::Within(curve.SlidingGrip, 0.01f, 1), Sane::Within(curve.Stiffness, 1e-3f, 100)};
}

// The curve's height where the slip is `peaks` times its peak slip, over `peaks`.
float Secant(const FrictionCurve& curve, float peaks) {
  if (peaks <= 1) return curve.Stiffness * (2 - peaks);
  const float sliding = glm::smoothstep(1.0f, curve.SlidingSlip / curve.PeakSlip, peaks);
  return curve.Stiffness * glm::mix(1.0f, curve.SlidingGrip, sliding) / peaks;
}

}  // namespace

Tyre::Tyre(WheelCollider& wheel, const BodyMotion& body)
    : _wheel(&wheel),
      _radius(Sane::Within(wheel.Radius, 0.01f, 10)),
      _inertia(Sane::Within(wheel.Inertia, 0.01f, 1e4f)),
      _spinDamping(Sane::Within(wheel.SpinDamping, 0, 1e4f)),
      _travel(Sane::Within(wheel.SuspensionDistance, 0, 10)),
      _motorTorque(Sane::Within(wheel.MotorTorque, -StrongestTorque, StrongestTorque)),
      _brakeTorque(Sane::Within(wheel.BrakeTorque, 0, StrongestTorque)),
      _spring{Sane::Within(wheel.Suspension.Spring, 0, 1e7f),
              Sane::Within(wheel.Suspension.Damper, 0, 1e6f),
              Sane::Within(wheel.Suspension.TargetPosition, 0, 1)},
      _forwardCurve(SaneCurve(wheel.ForwardFriction)),
      _sidewaysCurve(SaneCurve(wheel.SidewaysFriction)),
      _spin(wheel._spin) {
  const SceneObject& mount = wheel.Object();
  const Vec3 offset = mount.Position() - body.Centre;
  if (!Sane::IsPlace(offset) || !Sane::IsRotation(mount.Rotation())) return;
  _place = {glm::dot(offset, mount.Right()), glm::dot(offset, mount.Forward())};
  FindGround(body);
}

int Tyre::SubStepsAt(float speed) const {
  const SubSteps& steps = _wheel->Steps;
  return std::clamp(speed < steps.SpeedThreshold ? steps.Below : steps.Above, 10, 100);
}

void Tyre::FindGround(const BodyMotion& body) {
  const SceneObject& mount = _wheel->Object();
  const Vec3 up = mount.Up();
  const std::optional<RayHit> hit = Physics::CastRay(
      {mount.Position(), -up}, _travel + _radius, {.Layers = AllLayers, .Sees = Sees::Obstacles});
  if (!hit || glm::dot(hit->Normal, up) < SteepestGround) return;

  const float steer = glm::radians(Sane::Within(_wheel->SteerAngle, -90, 90));
  const Vec3 axle = mount.Rotation() * Vec3(std::cos(steer), 0, -std::sin(steer));
  _isGrounded = true;
  _compression = _travel + _radius - hit->Distance;
  _arm = hit->Point - body.Centre;
  _normal = hit->Normal;
  _forward = glm::normalize(glm::cross(axle, _normal));
  _sideways = glm::cross(_normal, _forward);
  _normalYield = body.Yield(_arm, _normal);
  // A body that is held fast yields nothing, and these are divided by.
  _forwardYield = std::max(body.Yield(_arm, _forward), 1e-9f);
  _sidewaysYield = std::max(body.Yield(_arm, _sideways), 1e-9f);
}

void Tyre::Advance(BodyMotion& body, float seconds) {
  _spin = (_spin * _inertia + _motorTorque * seconds) / (_inertia + _spinDamping * seconds);
  const float brake = _brakeTorque * seconds;
  const float braked = std::clamp(_spin * _inertia, -brake, brake);
  _spin = std::abs(braked) < brake ? 0 : _spin - braked / _inertia;

  const float press = _isGrounded ? Bear(body, seconds) : 0;
  if (press > 0) Grip(body, press, brake - std::abs(braked));
  _spin = std::clamp(_spin, -FastestWheel, FastestWheel);
  _turned += _spin * seconds;
}

float Tyre::Bear(BodyMotion& body, float seconds) {
  const float rising = glm::dot(body.VelocityAt(_arm), _normal);
  const float overrun = std::max(_compression - _travel, 0.0f);
  const float load = RestLoad + _spring.Spring * (_compression - _spring.TargetPosition * _travel +
                                                  BumpStop * overrun);
  const float resistance =
      _spring.Damper + _spring.Spring * (overrun > 0 ? 1 + BumpStop : 1) * seconds;
  const float impulse =
      (load - resistance * rising) * seconds / (1 + resistance * seconds * _normalYield);

  const float press = _compression < 0 ? 0 : std::max(impulse, 0.0f);
  body.Push(_normal * press, _arm);
  _compression -= (rising + press * _normalYield) * seconds;
  return press;
}

Vec2 Tyre::GroundSpeeds(const BodyMotion& body) const {
  const Vec3 velocity = body.VelocityAt(_arm);
  return {glm::dot(velocity, _forward), glm::dot(velocity, _sideways)};
}

// Pairs are forward and sideways. Both slips count towards one ellipse, so a wheel that spins or
// locks has little grip left for a bend.
void Tyre::Grip(BodyMotion& body, float press, float brake) {
  const Vec2 speeds = GroundSpeeds(body);
  const Vec2 slide(speeds.x - _spin * _radius, speeds.y);
  const Vec2 slideAtPeak =
      Vec2(_forwardCurve.PeakSlip, _sidewaysCurve.PeakSlip) * (std::abs(speeds.x) + SlipFloor);
  const float peaks = glm::length(slide / slideAtPeak);
  const float looseness = glm::smoothstep(StickingSpeeds.x, StickingSpeeds.y,
                                          std::max(glm::length(speeds), std::abs(_spin) * _radius));
  // The slide that is left for each newton-second of grip.
  const Vec2 give = looseness * slideAtPeak /
                    (Vec2(Secant(_forwardCurve, peaks), Secant(_sidewaysCurve, peaks)) * press);

  Vec2 impulse = -slide / (give + Vec2(_forwardYield, _sidewaysYield));
  if (std::abs(impulse.x) * _radius > brake) {
    // The brake cannot hold the wheel, which therefore yields too.
    const float held = std::copysign(brake, impulse.x) * _radius / _inertia;
    impulse.x = (held - slide.x) / (give.x + _forwardYield + _radius * _radius / _inertia);
  }
  const Vec2 most = Vec2(_forwardCurve.Stiffness, _sidewaysCurve.Stiffness) * press;
  impulse /= std::max(glm::length(impulse / most), 1.0f);

  body.Push(_forward * impulse.x + _sideways * impulse.y, _arm);
  const float twist = impulse.x * _radius;
  _spin -= (twist - std::clamp(twist, -brake, brake)) / _inertia;
}

void Tyre::Finish(const BodyMotion& body) const {
  WheelCollider& wheel = *_wheel;
  const float angle = std::remainder(wheel._angles[1], glm::two_pi<float>());
  wheel._spin = _spin;
  wheel._angles = {angle, angle + _turned};
  wheel._drops = {wheel._drops[1], _travel - std::max(_compression, 0.0f)};
  wheel._hit.reset();
  if (!_isGrounded) return;

  const Vec2 speeds = GroundSpeeds(body);
  const Vec2 slips = Vec2(_spin * _radius - speeds.x, speeds.y) / (std::abs(speeds.x) + SlipFloor);
  wheel._hit = {body.Centre + _arm, _normal, slips.x, slips.y};
}

}  // namespace Kerbside
