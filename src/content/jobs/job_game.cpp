/*
 * Assembles the level: the city, the player, the player's car, the job controller, the screens,
 * the jobs and the police. `AddJobGame` creates them in order of need and joins them by references
 * and event handlers. The controller gets its player, cameras and controls before the screens are
 * made, and the player is wired last of these, since that uses buttons from both. Each plan from
 * the jobs file becomes a job with its own spawn points in the scene, while its car and portrait
 * wait until they are asked for.
 */
#include "content/jobs/job_game.h"

#include "content/art/portrait.h"
#include "content/cars/car_builder.h"
#include "content/jobs/break_in_effects.h"
#include "content/jobs/job_car.h"
#include "content/jobs/police.h"
#include "content/jobs/signposts.h"
#include "content/player/player.h"
#include "content/screens/job_screens.h"
#include "content/screens/level_screens.h"
#include "content/sounds/job_effects.h"
#include "content/while_active.h"
#include "engine/ui/icons.h"
#include "gameplay/interaction/car_interact.h"
#include "gameplay/interaction/wire_camera.h"
#include "gameplay/tags.h"
#include "gameplay/ui/screen_companions.h"
#include "gameplay/world/garage_detector.h"
#include "gameplay/world/garage_door.h"

namespace Kerbside {
namespace {

const char* InstructionFor(JobKind kind) {
  // There is no default, so a compiler that checks switches can point out a new kind. Until it has
  // a case of its own, it gets the battery text.
  switch (kind) {
    case JobKind::HotWire: return "Get out, and break the window of the driver's door.";
    case JobKind::Hack: return "Get out, walk up to the car and hack it.";
    case JobKind::Battery: break;
  }
  return "Get out, open the hood and take the battery.";
}

// Creates the job's spawn points in the scene at once, so call it once for each plan.
LM::Job DescribeJob(const JobPlan& plan, const WireGuide& guide) {
  const Pose parked = CityPlan::ParkedAt(plan.Place);
  SceneObject& spawnPoint = SceneObject::Create("SpawnPoint");
  spawnPoint.SetPose(parked.Position, parked.Rotation);
  SceneObject& zonePoint = spawnPoint.AddChild("ZoneSpawnPoint");
  // The offset is in the parked car's own axes, so it turns with the street. It undoes the
  // distance from the centre line, and the arrival zone, as wide as the street, is centred there.
  zonePoint.SetLocalPosition({-CityPlan::ParkedOffCentre, 0, 0});
  // The design is captured by value and the portrait is painted only when this is called, which
  // keeps loading from painting one for each job.
  const auto picture = [design = plan.Design()] {
    return Sprite{PaintPortrait(ShowroomParts(design), FromEuler({13, 128, 0}), {480, 260})};
  };
  // The values are positional and have to follow the order of the fields of `LM::Job`.
  return {plan.Description,
          plan.Minutes,
          plan.Reward,
          picture,
          JobCarTemplate(plan, guide),
          spawnPoint,
          zonePoint,
          plan.PoliceChase,
          InstructionFor(plan.Kind)};
}

void FitGarage(const Garage& garage, LM_GameController& jobs) {
  garage.Doorway->Add<GarageDoor>();
  SceneObject& marker = garage.Bay->AddChild("FinishMarker");
  Signposts::AddRing(marker, 4.5f, Signposts::HomeColor);
  Signposts::AddArrow(marker, 2.2f, Signposts::HomeColor);
  // Another before the door, which hides the first until a car is near.
  SceneObject& outside = marker.AddChild("Outside");
  // This is a world position, 9 back from the doorway along the world's forward axis, so it suits
  // a garage whose door faces that way. As a child of the marker, it is shown and hidden with it.
  outside.SetPosition(garage.Doorway->Position() - Axis::Forward * 9.0f);
  // The scale applies to the arrow's height too: 1.9 below comes out as 3.8 above this point.
  outside.SetLocalScale(Vec3(2));
  Signposts::AddArrow(outside, 1.9f, Signposts::HomeColor);
  garage.Bay->Add<GarageDetector>().FinishMarker = marker;
  jobs.HomeMM = garage.Bay->Add<MapMarker>(Icons::Home, Signposts::HomeColor);
}

// Hangs an inactive camera on the player's head. Activating it starts the close-up of the wires,
// and `WhileActive` keeps the wire screen in step with it.
SceneObject& AddWireCamera(SceneObject& head, const JobScreens& screens, LM_GameController& jobs) {
  SceneObject& object = head.AddChild("WireCamera");
  object.SetActive(false);
  Camera& camera = object.Add<Camera>();
  camera.Near = 0.05f;
  camera.Far = CityViewDistance;
  camera.Order = 1;
  // It takes over from the player's own view without a jump, and closes in as it flies.
  const auto zoom = [wide = camera.FieldOfView](SceneObject& self, float share) {
    self.Find<Camera>()->FieldOfView = glm::mix(wide, WireFieldOfView, share);
  };
  object.Add<Animator>().Once({2, zoom});

  WireCamera& cutter = object.Add<WireCamera>();
  cutter.Layer = LayerBit(WireLayer);
  cutter.WireTouchpad = screens.WireTouchpad;
  DisableButton& buttons = object.Add<DisableButton>();
  // `jobs.EnterExitButton` has to be set by now, which is why `WirePlayer` comes after
  // `AddJobScreens`.
  buttons.DisableCarButton = jobs.EnterExitButton->Object();
  buttons.DisableInteractButton = screens.Ray->InteractBtn->Object();
  // The screen is captured on its own, as `screens` refers to a local of `AddJobGame` that is gone
  // when the handler runs.
  object.Add<WhileActive>().OnChanged.Wire(
      jobs, [screen = screens.WireScreen](LM_GameController& it, bool isOn) {
        SetShown(screen, isOn);
        // Only opening touches the walking controls. Closing does not bring them back here; the
        // next change of seat sets them.
        if (isOn) it.TogglePlayerControls(false);
      });
  return object;
}

// A car that was broken into has its door open.
void PullDoorShut(const SceneObject& car) {
  // A car for hacking is given no `CarInteract`, so finding none is ordinary.
  const Ref<CarInteract> door = car.FindInChildren<CarInteract>();
  if (door && door->open) door->Action();
}

void WirePlayer(const PlayerRig& rig, const JobScreens& screens, LM_GameController& jobs) {
  CameraRaycast& ray = *screens.Ray;
  ray.Hammer = BreakInEffects::Hammer();
  ray.WindowParticle = BreakInEffects::FlyingGlass();
  ray.WireCamera = AddWireCamera(ray.Object(), screens, jobs);
  // The ray may still have it lit from a look at the player's own car, and stops for good with a
  // break-in or a hack. Getting in or out after that would strand the job.
  ray.InteractBtn->OnClick.Wire(jobs,
                                [](LM_GameController& it) { it.ToggleEnterExitButton(false); });
  // Walking and driving controls are set as opposites, so one set is on at a time.
  rig.Person->OnSeatedChanged.Wire(jobs, [](LM_GameController& it, bool isSeated) {
    it.TogglePlayerControls(!isSeated);
    it.ToggleCarControls(isSeated);
    // The player has to be a child of the car already when the event is raised, since the door is
    // looked for under that parent.
    if (isSeated) PullDoorShut(*it.Player->Parent());
  });
}

}  // namespace

SceneObject& AddJobGame(TRN_GameController& flow) {
  const City city = BuildCity();
  const PlayerRig rig = BuildPlayer(city);
  flow.Players = {{rig.Person->Object(), rig.Screen}};
  flow.Main_cam = rig.Eyes;
  BuildJobSounds();

  SceneObject& ownCar = SceneObject::Create("PlayerVehicle");
  BuildCar(ownCar, {.Tag = Tags::PlayerVehicle});
  ownCar.Add<MapMarker>(Icons::Car, Rgb(0xFF8470));

  // The job controller goes on the same object as `flow`.
  LM_GameController& jobs = flow.Object().Add<LM_GameController>();
  jobs.Player = rig.Person->Object();
  jobs.PlayerVehicle = ownCar;
  jobs.PlayerCamera = rig.Eyes;
  jobs.CarCamera = rig.CarCamera;
  jobs.PlayerControls = rig.WalkingControls;
  jobs.CarControls = rig.DrivingControls;
  jobs.SparkParticle = BreakInEffects::Sparks();
  jobs.Zoneprefab = Signposts::ArrivalZone();
  FitGarage(city.Home, jobs);

  // `AddLevelScreens` is an argument, so the level's screens are complete before the job screens
  // are begun.
  const JobScreens screens = AddJobScreens(rig, jobs, AddLevelScreens(flow));
  WirePlayer(rig, screens, jobs);
  flow.adBreak = jobs.adBreak;
  // A file with one unusable plan yields an empty list, and the level then has no jobs.
  for (const JobPlan& plan : LoadJobPlans()) jobs.Jobs.push_back(DescribeJob(plan, screens.Guide));

  // The order is kept, and it matters: `PostPolice` treats the last car differently.
  for (const Ref<ChaseDriver>& driver : BuildPolice()) jobs.PoliceCars.push_back(driver->Object());
  // The cars are posted for each accepted job, whether or not it has a chase. `CurrentJob` has to
  // be the accepted one by the time of the click, as its spawn point is taken as the scene of the
  // theft.
  screens.Accept->OnClick.Wire(jobs, [home = city.Home.Bay](LM_GameController& it) {
    PostPolice(it.PoliceCars, it.Jobs.at(it.CurrentJob).SpawnPoint->Position(), home->Position());
  });
  return ownCar;
}

}  // namespace Kerbside
