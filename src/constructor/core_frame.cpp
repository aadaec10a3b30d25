/*
 * Prepares the scene at start, sets the garage up around the chosen car, and each frame runs
 * either the garage or the race. Switching between them takes only a change of gameMode: OnFrame
 * finds that mode's initialized flag down and runs its set-up, and each set-up clears the other's
 * flag so that the way back works too. If a scene reference is missing at start, OnFrame does no
 * more than advance its timer.
 */
#include "constructor/animated_car_parts.h"
#include "constructor/car_constructor_core.h"
#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/physics/wheel_collider.h"

// Start-up, the garage set-up and the frame.
namespace Kerbside::Dorvel {
namespace {

// What the wheels are held with while the car stands in the garage, newton-metres.
constexpr float GarageBrakeTorque = 10000;

}  // namespace

void CarConstructorCore::OnStart() {
  CheckMainVariables();
  if (!AreNecessaryVarsAssigned) return;

  PartsInShop = PartsUnder(ShopGO, Inactive::Include);
  // Default poses are recorded before anything is moved, as the garage set-up further down places
  // the car and moves parts. Recording later would keep those changed poses as the defaults.
  for (const Ref<CarPart>& part : PartsInShop) {
    RecordDefaults(*part);
    part->Object().SetActive(false);
  }
  for (const Ref<CarPart>& part : PartsUnder(CarsContainer, Inactive::Include)) {
    RecordDefaults(*part);
  }

  EngineShow = BodyShow = SuspensionShow = true;
  RaceModeInitialized = ConstructionModeInitialized = false;
  CameraController = Object().Find<CamControl>();
  // The preview shifts the dummy to the middle of each part it shows, so the starting place is
  // kept to return to.
  PreviewPartDummyDefPos = PreviewPartDummy->Position();
  bodyparttypeindex = {};
  suspensiontypeindex = {};
  engineparttypeindex = {};

  DeactiveateCars();
  if (Car) {
    // A car that the scene chose is brought out like one chosen on the car-choice screen.
    Car->SetActive(true);
    ConstructionModeInitialize();
  }
}

void CarConstructorCore::CheckMainVariables() {
  const std::pair<bool, const char*> references[] = {
      {bool(PreviewCamera), "Assign preview camera to CarConstructionCore"},
      {bool(PreviewPartDummy), "Assign preview part dummy to CarConstructionCore"},
      {bool(CarsContainer), "Assign cars container object to CarConstructionCore"},
      {bool(ShopGO), "Assign shop object to CarConstructionCore"},
      {bool(GarageGO), "Assign garage object to CarConstructionCore"},
  };
  AreNecessaryVarsAssigned = true;
  // The loop goes on after a miss, so one start logs every missing reference and not just the
  // first.
  for (const auto& [isSet, complaint] : references) {
    if (isSet) continue;
    Log::Error(complaint);
    AreNecessaryVarsAssigned = false;
  }
  if (!AreNecessaryVarsAssigned) {
    Log::Error("The CarConstructionCore script is not configured correctly and doesn't work");
  }
}

Ref<CarPart> CarConstructorCore::GetCarPart(const SceneObject& GO) { return GO.Find<CarPart>(); }

void CarConstructorCore::DeactiveateCars() {
  if (!CarsContainer) return;
  for (const Ref<ParametersKeeper>& keeper :
       CarsContainer->FindAllInChildren<ParametersKeeper>(Inactive::Include)) {
    keeper->Object().SetActive(false);
  }
}

// Sets the garage up around Car, after a start or a race. The roots and ParamsKeeper are looked up
// first, since the checks return early without a keeper. The checks come before the duplicate pass
// because unmounting reads the engine block from the records they fill.
void CarConstructorCore::ConstructionModeInitialize() {
  if (!Car) return;
  SceneObject& car = *Car;
  carparts = PartsUnder(Car, Inactive::Include);
  Body = car.FindChild("Body");
  Suspension = car.FindChild("Suspension");
  Engine = car.FindChild("Engine");
  AnimCarParts = car.Find<AnimatedCarParts>();
  ParamsKeeper = car.Find<ParametersKeeper>();
  car_rigidbody = car.Find<RigidBody>();

  checkEngine();
  checkSuspension();
  checkBody();
  RecalculateMass();
  CheckSameTypePart();
  MoveInactivePartsToGarage();
  CreateList();

  if (car_rigidbody) {
    car_rigidbody->SetConstraints(Constraints::All());
    car_rigidbody->SetConstraints({});
    // Drops the speed left over from a race; otherwise the car would keep moving after it is put
    // at the garage point.
    car_rigidbody->SetVelocity({});
    car_rigidbody->SetAngularVelocity({});
  }

  CloseOpenedParts();
  for (const Ref<CarPart>& part : PartsUnder(Car, Inactive::Skip)) {
    if (part->unMountable) AddMC(part->Object());
  }

  if (GaragePoint) {
    car.SetPose(GaragePoint->Position(), GaragePoint->Rotation());
  } else {
    car.SetPose({}, Quat());
    Log::Warning(
        "Garage point transform of car construction core script is not assigned! Car set to "
        "(0,0,0).");
  }

  if (CameraController) {
    ChangeCamera(CamControl::CamType::BodyCam);
  } else {
    Log::Error("Camera controller is not assigned to main camera!");
  }

  RaceModeInitialized = false;
  ConstructionModeInitialized = true;
  PutPartsAtTheirPlaces();
  if (ParamsKeeper) ParamsKeeper->Engine.IsEngineWorking = false;
}

// There is room for one tip: a new one replaces the one on show and starts its time from zero.
void CarConstructorCore::ShowTip(std::string Text, int TimeToShow, int fontSize, int BoxWidth) {
  TextToShow = std::move(Text);
  ShowTipText = true;
  FontSize = fontSize;
  boxwidth = BoxWidth;
  timeGone = 0;
  timeToShow = static_cast<float>(TimeToShow);
}

void CarConstructorCore::OnFrame() {
  Timer += Clock::Delta();
  // Also covers the unchecked uses of PreviewCamera and PreviewPartDummy below, as the flag stays
  // true only if both were set at start.
  if (!AreNecessaryVarsAssigned || !Car || !ParamsKeeper) return;

  // The body is clicked only to be painted; otherwise the pointer looks through it.
  if (const Ref<SceneObject>& carBody = ParamsKeeper->Body.CarBody) {
    carBody->SetLayer(ClickAction == 2 ? 0 : UnseenLayer);
  }
  if (Input::AxisValue("Mouse ScrollWheel") < 0) ChangeCamera(CamControl::CamType::BodyCam);

  // Escape is the back button of the screen on show: "GARAGE" in the shop, "Back to garage" in a
  // race. The car choice has none.
  if (Input::WasPressed(Key::Escape) && !ChooseCar) {
    // One press does one thing: with the shop open it closes the shop and leaves the mode alone.
    if (Shop) {
      CloseShop();
    } else if (gameMode == GameMode::Driving) {
      gameMode = GameMode::Garage;
    }
  }

  PreviewCamera->Object().TurnTowards(PreviewPartDummy->Position());
  PreviewPartDummy->Turn({0, 1, 0});

  if (gameMode == GameMode::Garage) {
    if (!Shop && !ChooseCar) RayCasting();
    HideShowRoots();
    OpenCloseParts();
    if (!ConstructionModeInitialized) ConstructionModeInitialize();
    for (const aWheel& wheel : ParamsKeeper->Wheels) {
      if (wheel.WheelCollider) wheel.WheelCollider->BrakeTorque = GarageBrakeTorque;
    }
  } else {
    // A refused start puts gameMode back to Garage inside this call, so the next frame takes the
    // other branch.
    if (!RaceModeInitialized) RaceModeInitialize();
    if (Input::WasPressed(Key::C)) ChangeRaceCamera();
  }
}

}  // namespace Kerbside::Dorvel
