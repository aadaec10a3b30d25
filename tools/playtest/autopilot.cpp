/*
 * Plays a job from offer to reward, one frame at a time. PlayTheJob loops: Think reads the scene
 * and asks Hands for keys, taps or swipes, then PlayFrame sends them and lets the frame pass.
 * Think picks its action afresh from the state of the game, so little is remembered between frames
 * beyond the job's car, a frame count and the side on which obstacles are passed. Whatever is not
 * asked for again in a frame is let go.
 */
#include "playtest/autopilot.h"

#include "content/city/city_plan.h"
#include "content/city/site.h"
#include "content/jobs/job_car.h"
#include "engine/input/input.h"
#include "engine/scripting.h"
#include "gamekit/level/game_controller.h"
#include "gameplay/interaction/camera_raycast.h"
#include "gameplay/interaction/car_interact.h"
#include "gameplay/interaction/car_wire.h"
#include "gameplay/interaction/wire_cutter.h"
#include "gameplay/jobs/job_controller.h"
#include "gameplay/jobs/tap_to_hack.h"
#include "gameplay/world/garage_detector.h"
#include "packages/touch/first_person_walker.h"
#include "packages/vehicle/route_pilot.h"
#include "playtest/hands.h"
#include "playtest/script.h"
#include "playtest/sight.h"

namespace Kerbside {
namespace {

constexpr float FrameSeconds = Phone::FrameSeconds;
// Metres from the job's car within which it is walked to.
constexpr float WalkingDistance = 16;

float DistanceOnGround(Vec3 a, Vec3 b) { return glm::length(OnGround(a - b)); }

// Each function decides on one frame's input.
class Autopilot {
 public:
  explicit Autopilot(Hands& hands) : _hands(hands) { _pilot.Walls = WallLayers; }

  void Think() {
    ++_frame;
    // Returning without a wish lets go of all keys and the finger.
    if (Input::IsShielded()) return;
    if (!Jobs().JobRunning) return GetToWork();
    // Looked up each frame until it is found, then kept.
    if (!_target) _target = FindObjectByName(JobCarName);
    const Ref<VehicleController> driven = Jobs().Player->FindInParents<VehicleController>();
    driven ? Drive(*driven) : ActOnFoot();
  }

 private:
  static const LM_GameController& Jobs() { return *LM_GameController::Instance; }
  static const CameraRaycast& Gaze() {
    return *Jobs().PlayerCamera->Object().Find<CameraRaycast>();
  }

  void GetToWork() {
    constexpr int FramesBetweenLooks = 20;
    if (_frame % FramesBetweenLooks != 0) return;
    // "Next" is tried first, so an open tutorial is finished before an offer is accepted.
    for (const char* name : {"Next", "Accept"}) {
      if (const std::optional<SeenControl> control = FindPressable(name))
        return _hands.Tap(control->Point);
    }
  }

  void Drive(const VehicleController& car) {
    // The way leads to the garage once the battery is aboard, or when the car being driven is not
    // the player's own. Otherwise it leads to the spot of the current job.
    const bool isGoingHome = Jobs().HasBattery || Ref(car.Object()) != Jobs().PlayerVehicle;
    const SceneObject& goal = isGoingHome ? Jobs().garage->Object()
                                          : *Jobs().Jobs.at(Jobs().CurrentJob).ZonePrefabSpawnPoint;
    const DriveInput advice = _pilot.Advise(car, {OnGround(goal.Position()), 3}, FrameSeconds);
    // Near the goal the pilot's advice is dropped: S above a speed of 2, then Space. The player
    // gets out only at the job's spot and below 0.5; at the garage they stay in the car.
    if (DistanceOnGround(car.Object().Position(), goal.Position()) < 5) {
      _hands.Hold(car.Speed() > 2 ? Key::S : Key::Space);
      if (!isGoingHome && std::abs(car.Speed()) < 0.5f) _hands.Strike(Key::F);
      return;
    }
    if (advice.Throttle > 0.4f) _hands.Hold(Key::W);
    if (advice.Brake > 0.4f) _hands.Hold(Key::S);
    // Keys are all or nothing, so the turn that is under way counts against the one wanted.
    const float turning =
        car.Body().AngularVelocity().y *
        std::copysign(std::min(0.2f + 0.03f * std::abs(car.Speed()), 0.9f), car.Speed());
    // Advice of exactly 1 or -1 is full lock and is held whatever the car's present turn.
    const float lack = std::abs(advice.Steer) == 1 ? advice.Steer : advice.Steer - turning;
    if (std::abs(lack) > 0.05f) _hands.Hold(lack > 0 ? Key::D : Key::A);
  }

  void ActOnFoot() {
    // The wiring and hacking views come first, as each has its own controls and walking must wait
    // until they close.
    if (Gaze().WireCamera->IsActive()) return HotWire();
    if (Gaze().Mobile->IsActive()) return Hack();
    if (!Gaze().IsEnabled()) return;
    // With the battery in hand, or too far from the job's car to walk, the player goes back to
    // their own car.
    if (Jobs().HasBattery ||
        DistanceOnGround(Jobs().Player->Position(), _target->Position()) > WalkingDistance) {
      return GetIn();
    }

    const Vec3 reach = _target->Find<Enterable>()->Reach;
    const Ref<CarInteract> part = _target->FindInChildren<CarInteract>();
    // No part is left to work on, so the player stands beside the car and uses whatever the
    // crosshair detects.
    if (!part) return Use(nullptr, _target->ToWorld({0, 0.8f, 0}), {-reach.x - 1.5f, 0, 0});
    if (part->WindShield) {
      const Vec3 window = part->WindShield->Position();
      return Use(part->Object(), window, {-reach.x - 1.3f, 0, _target->ToLocal(window).z - 0.6f});
    }
    // While the part is shut it is the thing to use; once open, the battery is. Both are aimed at
    // through the battery's position, from beyond the car's front.
    const Ref<SceneObject> thing = part->open ? _target->FindChild("Battery") : Ref(part->Object());
    Use(thing, _target->FindChild("Battery")->Position(), {-0.4f, 0, reach.z + 1});
  }

  // From `stand`, in the job car's space. Without a thing, whatever is detected will do.
  void Use(const Ref<SceneObject>& thing, Vec3 aim, Vec3 stand) {
    // LookAt must wait until WalkTo returns true. WalkTo steers by calling LookAt itself, and a
    // second swipe in the same frame would replace the first.
    if (!WalkTo(_target->ToWorld(stand), 0.4f) || !LookAt(aim)) return;
    if (Gaze().DetectedObject && (!thing || Gaze().DetectedObject == thing)) _hands.Strike(Key::E);
  }

  void GetIn() {
    const Vec3 car = Jobs().PlayerVehicle->ToWorld({0, 0.7f, 0});
    if (WalkTo(car, 2.8f) && LookAt(car) && Jobs().EnterExitButton->IsInteractable)
      _hands.Strike(Key::F);
  }

  // Returns whether the player is there. It goes round things to one side, and keeps to that.
  bool WalkTo(Vec3 place, float nearness) {
    const Vec3 feet = Jobs().Player->Position();
    const float distance = DistanceOnGround(feet, place);
    if (distance < nearness) return true;
    const Quat straight = Facing(AtHeight(OnGround(place - feet), 0));
    // Looks no farther than the place itself, so that something behind it does not force a detour.
    const float reach = std::min(distance - nearness, 2.0f);
    Vec3 way = straight * Axis::Forward;
    // Tries straight ahead, then turns in steps of 10 degrees to one side, and takes the first
    // clear direction. If even 170 degrees is blocked, the next frame tries the other side.
    for (float degrees = 0; degrees < 180; degrees += 10) {
      way = straight * FromEuler({0, degrees * _side, 0}) * Axis::Forward;
      // The sphere's underside is 0.35 above the feet, so lower things do not count as obstacles.
      if (!Physics::CastSphere({feet + Axis::Up * 0.65f, way}, 0.3f, degrees == 0 ? reach : 1,
                               {.Sees = Sees::Solids}))
        break;
      if (degrees == 170) _side = -_side;
    }
    LookAt(Gaze().Object().Position() + way * 10.0f - Axis::Up);
    // Walks only when roughly facing the way: within about 37 degrees when far off, and within
    // about 14 for the last 2 metres, where a wide curve would miss the place.
    if (glm::dot(way, Jobs().Player->Forward()) > (distance > 2 ? 0.8f : 0.97f))
      _hands.Hold(Key::W);
    return false;
  }

  // Returns whether the crosshair is on the point.
  bool LookAt(Vec3 point) {
    constexpr float FastestTurn = 6;  // degrees in a frame
    const SceneObject& eyes = Gaze().Object();
    const Vec3 lack = ToEuler(Facing(point - eyes.Position())) - ToEuler(eyes.Rotation());
    // Brings each difference into -180 to 180, so the turn takes the short way round: 350 becomes
    // -10.
    const Vec2 degrees(std::remainder(lack.y, 360.0f), -std::remainder(lack.x, 360.0f));
    if (glm::length(degrees) < 1) return true;
    const float pixelsPerDegree = Canvas::ScreenScale() * Canvas::ReferenceSize.y /
                                  Jobs().Player->Find<FirstPersonWalker>()->LookRate;
    _hands.Swipe(glm::clamp(degrees, -FastestTurn, FastestTurn) * pixelsPerDegree);
    return false;
  }

  void HotWire() {
    constexpr int FramesToThink = 45;
    constexpr float FastestDrag = 8;  // pixels in a frame
    const Camera& camera = *Gaze().WireCamera->Find<Camera>();
    const auto onScreen = [&](Vec3 point) { return camera.ScreenPointOf(point).value_or(Vec2(0)); };
    if (const Ref<WireCutter> wire = _target->FindInChildren<WireCutter>()) {
      const Bounds bounds = wire->Object().Find<Collider>()->WorldBounds();
      // The count grows only while a wire has bounds and is not set back, so the pause comes once,
      // before the first tap.
      if (!bounds.IsEmpty() && ++_framesAtWire > FramesToThink)
        _hands.Tap(onScreen(bounds.Centre()));
    } else if (const Ref<CarWire> end = _target->FindInChildren<CarWire>(); end && end->CanRun) {
      const Vec2 way = onScreen(end->Object().Parent()->FindChild("Contact")->Position()) -
                       onScreen(end->Object().Position());
      _hands.Swipe(glm::clamp(way, -FastestDrag, FastestDrag));
    }
  }

  // No faster than a thumb can.
  void Hack() {
    constexpr int FramesBetweenTaps = 9;
    const LM::TapToHack& hack = *Gaze().Mobile->Find<LM::TapToHack>();
    // Stops striking once the slider reaches 0.66 and resumes when it falls below.
    if (_frame % FramesBetweenTaps == 0 && hack.SliderFill->Value() < 0.66f)
      _hands.Strike(Key::Space);
  }

  Hands& _hands;
  RoutePilot _pilot{CityPlan::Roads()};
  Ref<SceneObject> _target;
  int _frame = 0;
  int _framesAtWire = 0;
  float _side = 1;
};

}  // namespace

void PlayTheJob(Phone& phone, std::optional<double> seconds) {
  constexpr double Patience = 15 * 60;
  phone.RequireGame();
  const Ref<LM_GameController> jobs = LM_GameController::Instance;
  if (!jobs) throw StepFailure("This scene has no jobs.");
  // Has ads closed during the job and puts the earlier setting back on every way out, exceptions
  // included.
  const Finally restoreHabit(
      [&phone, wasOn = std::exchange(phone.Ads.IsOn, true)] { phone.Ads.IsOn = wasOn; });

  Hands hands(phone);
  Autopilot autopilot(hands);
  const double end = phone.Now() + seconds.value_or(Patience);
  const auto hasEnded = [&] {
    // A controller that is gone, as after a change of scene, counts as an ended level.
    return !jobs || jobs->Object().Find<TRN_GameController>()->HasEnded();
  };
  while (phone.Now() < end && !hasEnded()) {
    autopilot.Think();
    hands.PlayFrame();
  }
  // Nothing has been asked for since the last frame, so this one lets go of every key and the
  // finger.
  hands.PlayFrame();

  // Running out of time is a failure only when the caller set no limit; a level that ended without
  // the reward always is.
  if ((jobs && jobs->CompletedJobReward()) || (seconds && !hasEnded())) return;
  throw StepFailure(hasEnded() ? "The level ended without the job being completed."
                               : "The job was not completed in time.");
}

}  // namespace Kerbside
