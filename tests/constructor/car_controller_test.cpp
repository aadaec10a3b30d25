/*
 * Checks the car controller from its choice of gear to its lights, smoke, sounds and dials, then
 * drives whole cars on the ground. The controller tests start with the rig in the air and its body
 * frozen, so that the wheels turn as the test sets them and the expected figures can be worked out
 * by hand. Spin brings the wheels to speed with the controller off and switches it on again; after
 * that a test calls one controller method alone or runs a whole step. Race releases the brakes and
 * sets the engine working, without which a step brakes the car and puts it in first.
 */
#include "constructor/car_rig.h"
#include "engine/audio/sound_clip.h"
#include "engine/core/screen.h"
#include "engine/gui/gui.h"
#include "engine/render/mesh_builder.h"
#include "engine/render/model.h"

namespace Kerbside::Dorvel {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// GearsShifting logs this on each call that finds no gearbox with more than one ratio, not just on
// the first, so two calls leave two lines.
constexpr char NoGearbox[] = "W: Gearbox not found. Gear ratios are set to default values.";

// A single constant level is enough, as the tests look at whether the sound plays and at its
// pitch. They loop it, so that it cannot stop by running out.
SharedClip Hum() { return std::make_shared<SoundClip>(std::vector<int16_t>(44100, 3000)); }

// A car held still in the air, whose wheels spin as the test makes them.
class ControllerTest : public CarRigTest {
 protected:
  void BuildInTheAir(const Settings& settings = {}) {
    Settings lifted = settings;
    lifted.IsOnGround = false;
    lifted.Position = {0, 5, 0};
    Build(lifted);
    Body->SetConstraints(Constraints::All());
    for (const Ref<WheelCollider>& wheel : Wheels) {
      // Without damping, and with no ground to touch, a wheel keeps the revolutions that Spin gave
      // it through the steps that follow.
      wheel->SpinDamping = 0;
      wheel->Inertia = 1;
    }
    RunSteps(1);
  }

  // Brings each wheel to its revolutions (FL, FR, RL, RR) in one physics step, with the
  // controller standing aside, and leaves them spinning.
  void Spin(const std::array<float, CornerCount>& rpm) {
    Controller->SetEnabled(false);
    for (int corner = 0; corner < CornerCount; ++corner) {
      WheelCollider& wheel = *Wheels[corner];
      // A step outside a race leaves the brakes on, and they would work against the torque worked
      // out below.
      wheel.BrakeTorque = 0;
      // Torque is inertia times the change in angular speed over the time of a step. From rest to
      // 300 rpm that is 300 x 2 pi / 60 = 31.4 rad/s, which at inertia 1 in 0.02 s takes about
      // 1571. Starting from the present Rpm lets one Spin follow another.
      const float more = (rpm[corner] - wheel.Rpm()) * glm::two_pi<float>() / 60;
      wheel.MotorTorque = more * wheel.Inertia / Clock::PhysicsStep;
    }
    RunSteps(1);
    // The torque has to go after its one step, or the wheels would gain as much again in the next.
    for (const Ref<WheelCollider>& wheel : Wheels) wheel->MotorTorque = 0;
    Controller->SetEnabled(true);
  }
  void SpinDriven(float rpm) {
    // The wheels that are not driven stay at zero here, so Spin brings them to a stop if they were
    // turning.
    std::array<float, CornerCount> each{};
    for (int corner = 0; corner < CornerCount; ++corner) {
      if (Keeper->Wheels[corner].motor) each[corner] = rpm;
    }
    Spin(each);
  }

  // One shift decision, at `rpm` of the driven wheels.
  void ShiftAt(float rpm) {
    SpinDriven(rpm);
    Controller->GearsShifting();
  }
};

TEST_F(ControllerTest, ShiftsByTheRevolutionsOfTheSlowestDrivenWheel) {
  BuildInTheAir();
  struct Case {
    const char* Name;
    int Gear;
    float WheelRpm;
    float ForwardSlipRL;  // of a driven wheel, whose default sideways grip is 1.15
    float ForwardSlipFL;  // of one that is not driven
    float Revolutions;
    int GearAfter;
    bool IsRedlined;
  };
  // The engine's revolutions are 800 + wheel rpm x ratio x 4, with the rpm taken without its sign.
  // Half of the grip of 1.15 is 0.575, which lies between the slips of 0.57 and 0.58. In first
  // gear 361 gives 5998 and 362 gives 6013, on either side of the redline at 6000, and the car
  // shifts up in both. The reversing row is still counted with third gear's 1.4, because the gear
  // falls to first after the revolutions are worked out.
  const Case cases[] = {
      {"800 + 300 x 3.6 x 4 shifts up", 1, 300, 0, 0, 5120, 2, false},
      {"not while a driven wheel spins", 1, 300, 0.58f, 0, 5120, 1, false},
      {"at half its grip it still shifts", 1, 300, 0.57f, 0, 5120, 2, false},
      {"an undriven wheel's slip counts for nothing", 1, 300, 0, 2, 5120, 2, false},
      {"first gear redlines above 5200 / 14.4", 1, 361, 0, 0, 800 + 361 * 14.4f, 2, false},
      {"first gear redlined", 1, 362, 0, 0, 800 + 362 * 14.4f, 2, true},
      {"no gear above the top", 5, 2000, 0, 0, 5600, 5, false},
      {"reversing keeps to first", 3, -300, 0, 0, 800 + 300 * 5.6f, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    // Each row sets its own gear, as the row before may have shifted it.
    Controller->CurrentGear = c.Gear;
    SpinDriven(c.WheelRpm);
    Wheel(WheelLocation::RL).wheelhit.ForwardSlip = c.ForwardSlipRL;
    Wheel(WheelLocation::FL).wheelhit.ForwardSlip = c.ForwardSlipFL;
    Controller->GearsShifting();
    EXPECT_NEAR(Controller->WheelRPM, c.WheelRpm, 0.01f);
    EXPECT_NEAR(Controller->CurrentRPM, c.Revolutions, 0.2f);
    EXPECT_EQ(Controller->CurrentGear, c.GearAfter);
    EXPECT_EQ(Controller->isRedlined, c.IsRedlined);
  }

  // The slowest of the driven wheels, and nothing without one.
  Spin({100, 100, 250, 200});
  Controller->GearsShifting();
  EXPECT_NEAR(Controller->WheelRPM, 200, 0.01f);
  for (aWheel& wheel : Keeper->Wheels) wheel.motor = false;
  Controller->GearsShifting();
  EXPECT_EQ(Controller->WheelRPM, 0);
  EXPECT_THAT(TakeLog(), testing::Each(NoGearbox));
}

// The controller remembers that the revolutions have been above 2000. A later drop below that
// takes one gear off and uses the memory up, so falling further does nothing until they have risen
// again. Without this the car would run down through its gears while the revolutions stay low.
TEST_F(ControllerTest, ShiftsDownOnceForEachTimeTheRevolutionsRoseAbove2000) {
  BuildInTheAir();
  Controller->CurrentGear = 3;
  // Wheel revolutions for each gear's engine revolutions: 800 + rpm x ratio x 4.
  const auto rpmFor = [](float revolutions, float ratio) {
    return (revolutions - 800) / ratio / 4;
  };
  struct Step {
    float Revolutions;
    float Ratio;  // of the gear that it is in
    int GearAfter;
  };
  // The ratio is that of the gear held before the decision, which is why the rows that shift down
  // still carry the higher gear's. For 1900 in third the wheels need 1100 / 1.4 / 4 = 196 rpm.
  const Step steps[] = {
      {1900, 1.4f, 3},                   // never above 2000 since the start
      {2100, 1.4f, 3}, {1900, 1.4f, 2},  // down once
      {1900, 1.9f, 2}, {1500, 1.9f, 2},  // and not again
      {2100, 1.9f, 2}, {1900, 1.9f, 1}, {1500, 3.6f, 1},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.Revolutions);
    ShiftAt(rpmFor(step.Revolutions, step.Ratio));
    EXPECT_NEAR(Controller->CurrentRPM, step.Revolutions, 0.5f);
    EXPECT_EQ(Controller->CurrentGear, step.GearAfter);
  }
}

TEST_F(ControllerTest, TakesTheGearboxsRatiosOnlyWhenItHasMoreThanOne) {
  BuildInTheAir();
  SceneObject& box = Car->AddChild("gearbox");
  CarPart& gearbox = box.Add<CarPart>();
  Keeper->Engine.GearBox = box;

  gearbox.GearRatios = {3.2f, 2.1f, 1.3f};
  gearbox.TopGear = 3.5f;
  ShiftAt(100);
  EXPECT_THAT(Controller->GearRatios, ElementsAre(3.2f, 2.1f, 1.3f));
  EXPECT_EQ(Controller->TopGear, 3.5f);
  // TopGear is a factor on each ratio and takes the place of the default 4: 800 + 100 x 3.2 x 3.5
  // = 1920.
  EXPECT_NEAR(Controller->CurrentRPM, 800 + 100 * 3.2f * 3.5f, 0.1f);
  EXPECT_THAT(TakeLog(), ElementsAre());

  // A single ratio counts as no gearbox. The defaults must then replace the three ratios and the
  // factor that the call before took over.
  gearbox.GearRatios = {3.2f};
  Controller->GearsShifting();
  Controller->GearsShifting();
  EXPECT_THAT(Controller->GearRatios, ElementsAreArray(CarController::DefaultGearRatios));
  EXPECT_EQ(Controller->TopGear, 4);
  EXPECT_THAT(TakeLog(), ElementsAre(NoGearbox, NoGearbox));
}

TEST_F(ControllerTest, ShapesTheTorqueByTheRevolutionsForTheDrivenWheelsAlone) {
  BuildInTheAir({.MotorPower = 800});
  Race();
  // W is held for half a second so that the throttle reaches its full value, with the controller
  // off so that it does not drive the wheels meanwhile. SpinDriven below switches it on again.
  Controller->SetEnabled(false);
  Hold(Key::W);
  RunSteps(25);
  // 3000 revolutions in first gear.
  SpinDriven((3000 - 800) / 14.4f);
  // Put on a wheel that is not driven, so that the zero expected below shows the step clearing it
  // and not just leaving it alone.
  Wheels[0]->MotorTorque = 123;
  RunSteps(1);
  EXPECT_NEAR(Controller->CurrentRPM, 3000, 0.5f);
  EXPECT_EQ(Controller->TorqToWheel, 800);
  // 800 x (0.2 + 0.8 x 3000 / 6000).
  EXPECT_NEAR(Wheels[2]->MotorTorque, 480, 0.1f);
  EXPECT_NEAR(Wheels[3]->MotorTorque, 480, 0.1f);
  EXPECT_EQ(Wheels[0]->MotorTorque, 0);
  EXPECT_EQ(Wheels[1]->MotorTorque, 0);
  EXPECT_FALSE(Controller->isBraking);

  // Past the redline the torque is walked down by 50 a step.
  Release(Key::W);
  // 400 rpm in first gear is 800 + 400 x 14.4 = 6560 revolutions, above the redline. Spin ends by
  // clearing the motor torques, so the 120 has to be set after it.
  SpinDriven(400);
  Wheels[2]->MotorTorque = 120;
  RunSteps(1);
  ASSERT_TRUE(Controller->isRedlined);
  EXPECT_NEAR(Wheels[2]->MotorTorque, 70, 1e-3f);
  EXPECT_EQ(Wheels[0]->MotorTorque, 0);
}

TEST_F(ControllerTest, HandBrakesTheRearWheelsAndGivesBackTheirGrip) {
  BuildInTheAir({.BrakingEfficiency = 1500});
  Race();
  RunSteps(1);
  Hold(Key::Space);
  RunSteps(1);
  EXPECT_TRUE(Controller->isHandBraking);
  for (const WheelLocation rear : {WheelLocation::RL, WheelLocation::RR}) {
    const WheelCollider& wheel = *Wheel(rear).WheelCollider;
    // The hand brake holds with ten times the wheel's braking efficiency, 10 x 1500, and lowers
    // the sideways grip to 0.8 so that the rear can slide. The front wheels do not take it and
    // keep their 1.
    EXPECT_EQ(wheel.BrakeTorque, 15000);
    EXPECT_EQ(wheel.SidewaysFriction.Stiffness, 0.8f);
  }
  EXPECT_EQ(Wheels[0]->SidewaysFriction.Stiffness, 1);
  Release(Key::Space);
  RunSteps(1);
  EXPECT_EQ(Wheels[2]->BrakeTorque, 0);
  // The grip comes back as the wheel's own 1.15, not as the 1 that the front wheels have.
  EXPECT_EQ(Wheels[2]->SidewaysFriction.Stiffness, 1.15f);
  EXPECT_EQ(Wheels[2]->SidewaysFriction.PeakSlip, 0.2f);
}

TEST_F(ControllerTest, HoldsTheCarBrakedAndInFirstOutsideARace) {
  BuildInTheAir({.BrakingEfficiency = 1500});
  // These differ from what a standing car should have, so that the checks below see the step
  // change them. Race is not called until later, and so the steps take the way for a car outside a
  // race.
  Controller->CurrentGear = 4;
  Controller->isRedlined = true;
  Controller->SteeringAngle = 10;
  RunSteps(2);
  EXPECT_EQ(Controller->CurrentGear, 1);
  EXPECT_EQ(Controller->CurrentRPM, 0);
  EXPECT_TRUE(Controller->isBraking);
  for (const Ref<WheelCollider>& wheel : Wheels) {
    EXPECT_EQ(wheel->BrakeTorque, 1500);
    EXPECT_EQ(wheel->MotorTorque, 0);
    EXPECT_EQ(wheel->SteerAngle, 0);
    EXPECT_EQ(wheel->Steps.Below, 10);
  }
  Race();
  RunSteps(1);
  for (const Ref<WheelCollider>& wheel : Wheels) {
    EXPECT_EQ(wheel->Steps.SpeedThreshold, 50);
    EXPECT_EQ(wheel->Steps.Below, 50);
    EXPECT_EQ(wheel->Steps.Above, 50);
  }
  EXPECT_TRUE(Controller->WCSubstepsApplyed);
}

TEST_F(ControllerTest, AirHoldsTheCarBackBySquaredSpeed) {
  // 0.01 x 100 km/h squared, against the way that the driven wheels turn.
  for (const auto& [rpm, force] : {std::pair(100.f, -100.f), std::pair(-100.f, 100.f)}) {
    SCOPED_TRACE(rpm);
    Restart();
    BuildInTheAir({.Mass = 1000});
    // The body has to be free to be slowed. Gravity then pulls at it too, but only along y, and
    // the check reads z.
    Body->SetConstraints({});
    Race();
    SpinDriven(rpm);
    const float speed = std::copysign(100 / 3.6f, rpm);
    // Set after the spin, so that the step that is measured is the first to act on this speed.
    Body->SetVelocity({0, 0, speed});
    RunSteps(1);
    EXPECT_NEAR(Keeper->Speed, 100, 1e-3f);
    // Turns the change of speed back into a force. A drag of 100 on a mass of 1000 takes 0.002 m/s
    // off in a step of 0.02 s.
    EXPECT_NEAR((Body->Velocity().z - speed) * 1000 / Clock::PhysicsStep, force, 0.5f);
  }
}

TEST_F(ControllerTest, LightsShowBrakingAndReversingWhereTheLampsAre) {
  BuildInTheAir();
  // Each lamp gets a model because a light shows only while the model of the lamp part on its side
  // is enabled.
  const auto add = [&](const std::string& name) -> Ref<SceneObject> {
    SceneObject& object = Car->AddChild(name);
    object.Add<Model>(MeshBuilder().Box({}, Vec3(0.1f)).Build(), MakeMaterial({.Name = "Lamp"}));
    return object;
  };
  Controller->LeftStoplight = add("stop L");
  Controller->RightStoplight = add("stop R");
  Controller->LeftReverselight = add("reverse L");
  Controller->RightReverselight = add("reverse R");
  Keeper->Body.BrakeLightLeft = add("Brakelight left");
  Keeper->Body.BrakeLightRight = add("Brakelight right");
  const auto lit = [&] {
    return std::vector<bool>{
        Controller->LeftStoplight->IsActive(), Controller->RightStoplight->IsActive(),
        Controller->LeftReverselight->IsActive(), Controller->RightReverselight->IsActive()};
  };

  struct Case {
    const char* Name;
    bool IsRacing;
    bool IsBraking;
    float WheelRpm;
    bool IsRightLampSeen;
    std::vector<bool> Lit;  // stop L, stop R, reverse L, reverse R
  };
  // Wheel revolutions below zero mean reversing. The garage row asks for all four lights and still
  // gets none, as the engine is not working. The hidden lamp darkens both lights on the right and
  // leaves the left ones alone.
  const Case cases[] = {
      {"in the garage", false, true, -10, true, {false, false, false, false}},
      {"braking", true, true, 10, true, {true, true, false, false}},
      {"reversing", true, false, -10, true, {false, false, true, true}},
      {"braking in reverse", true, true, -10, true, {true, true, true, true}},
      {"rolling on", true, false, 10, true, {false, false, false, false}},
      {"a hidden lamp", true, true, -10, false, {true, false, true, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.Name);
    Keeper->Engine.IsEngineWorking = c.IsRacing;
    Controller->isBraking = c.IsBraking;
    Controller->WheelRPM = c.WheelRpm;
    Keeper->Body.BrakeLightRight->Find<Model>()->SetEnabled(c.IsRightLampSeen);
    // Called by itself, since a whole step would work out isBraking and WheelRPM anew and undo the
    // row's values.
    Controller->Lights();
    EXPECT_EQ(lit(), c.Lit);
  }

  // Without a lamp part no light shows; without all four lights nothing changes.
  Keeper->Body.BrakeLightLeft = nullptr;
  Controller->Lights();
  EXPECT_EQ(lit(), (std::vector<bool>{false, false, false, false}));
  Controller->RightReverselight = nullptr;
  // Lit by hand while its lamp is missing: if the method went on with three lights, it would
  // switch this one off.
  Controller->LeftStoplight->SetActive(true);
  Controller->Lights();
  EXPECT_TRUE(Controller->LeftStoplight->IsActive());
}

TEST_F(ControllerTest, SmokesAtEachSkiddingWheelUntilTwoSecondsAfterTheSkid) {
  BuildInTheAir();
  // The emitter sits on a child and not on the root, so the controller has to search the new
  // object for it.
  Controller->SkidParticles = ObjectTemplate("skid", [](SceneObject& root) {
    root.AddChild("smoke").Add<ParticleEmitter>(ParticleSettings{.Rate = 10});
  });
  SoundSource& skid = Car->AddChild("skid sound").Add<SoundSource>();
  skid.Clip = Hum();
  skid.Loops = true;
  Controller->skidSound = skid;
  RunSteps(1);

  aWheel& rear = Wheel(WheelLocation::RL);
  aWheel& front = Wheel(WheelLocation::FR);
  // Half the default sideways grip, 1.15 at the rear and 1 at the front, is where a skid begins.
  rear.wheelhit = {.Point = {1, 0, 2}, .ForwardSlip = 0.58f};
  // A slip of exactly half the grip, 0.5 of 1, is not a skid yet.
  front.wheelhit = {.Point = {3, 0, 4}, .SidewaysSlip = -0.5f};
  Controller->Skidding();
  ASSERT_TRUE(rear.SkidParticle);
  EXPECT_FALSE(front.SkidParticle);
  EXPECT_TRUE(rear.SkidParticle->IsPlaying());
  EXPECT_THAT(rear.SkidParticle->Object().Position(), IsNear(Vec3(1, 0, 2)));
  EXPECT_TRUE(skid.IsPlaying());

  // The sign of the slip does not matter: 0.51 to either side is over the limit.
  front.wheelhit.SidewaysSlip = -0.51f;
  rear.wheelhit.Point = {1, 0, 3};
  Controller->Skidding();
  ASSERT_TRUE(front.SkidParticle);
  EXPECT_NE(front.SkidParticle, rear.SkidParticle);
  EXPECT_THAT(rear.SkidParticle->Object().Position(), IsNear(Vec3(1, 0, 3)));

  // Kept here because the wheel lets go of its emitter as soon as the skid ends, while the object
  // lives on for two seconds.
  const Ref<ParticleEmitter> smoke = rear.SkidParticle;
  rear.wheelhit.ForwardSlip = 0;
  front.wheelhit.SidewaysSlip = 0;
  Controller->Skidding();
  EXPECT_FALSE(rear.SkidParticle);
  EXPECT_FALSE(smoke->IsPlaying());
  EXPECT_FALSE(skid.IsPlaying());
  RunSeconds(1.9);
  EXPECT_TRUE(smoke);
  RunSeconds(0.2);
  EXPECT_FALSE(smoke);

  rear.wheelhit.ForwardSlip = 1;
  Controller->Skidding();
  EXPECT_TRUE(rear.SkidParticle);
  EXPECT_TRUE(skid.IsPlaying());

  // A race left in a skid does not screech on in the garage.
  ASSERT_FALSE(Keeper->Engine.IsEngineWorking);
  RunSteps(1);
  EXPECT_FALSE(rear.SkidParticle);
  EXPECT_FALSE(skid.IsPlaying());
}

TEST_F(ControllerTest, PlaysTheEngineOfTheBlockByItsRevolutionsWhileRacing) {
  BuildInTheAir();
  SceneObject& block = Car->AddChild("Engine block");
  SoundSource& hum = block.Add<SoundSource>();
  hum.Clip = Hum();
  hum.Loops = true;
  block.Add<CarPart>().EngineSound = hum;
  Keeper->Engine.EngineBlock = block;
  SceneObject& exhaust = Car->AddChild("exhaust");
  Controller->ExhaustParticle =
      exhaust.Add<ParticleEmitter>(ParticleSettings{.Rate = 10, .PlaysWhenEnabled = false});
  exhaust.AddChild("more smoke")
      .Add<ParticleEmitter>(ParticleSettings{.Rate = 10, .PlaysWhenEnabled = false});

  // One step outside a race picks the sound up from the engine block's part but does not play it.
  RunSteps(1);
  EXPECT_EQ(Controller->EngineSound, Ref<SoundSource>(hum));
  EXPECT_FALSE(hum.IsPlaying());

  Race();
  SpinDriven((3800 - 800) / 14.4f);
  RunSteps(1);
  EXPECT_TRUE(hum.IsPlaying());
  // 0.5 + 1.5 x 3800 / 6000.
  EXPECT_NEAR(hum.Pitch, 1.45f, 1e-3f);
  EXPECT_TRUE(Controller->ExhaustParticle->IsPlaying());
  EXPECT_TRUE(exhaust.Child(0).Find<ParticleEmitter>()->IsPlaying());

  Keeper->Engine.IsEngineWorking = false;
  RunSteps(1);
  EXPECT_FALSE(hum.IsPlaying());
  EXPECT_FALSE(Controller->ExhaustParticle->IsPlaying());
}

TEST_F(ControllerTest, ShowsTheGearBelowTheDialsOnlyWhileRacing) {
  BuildInTheAir();
  Controller->Speedometer = Controller->Tahometer = Controller->Pointer = Texture::SoftDisc();
  const auto gear = [] {
    const auto items = GuiPass::LastItems();
    const auto found = std::ranges::find_if(
        items, [](const GuiItem& item) { return item.Text.starts_with("Gear: "); });
    return found == items.end() ? std::optional<GuiItem>() : *found;
  };
  RunSteps(1);
  EXPECT_FALSE(gear());

  Race();
  // Third gear survives the step, because the wheels stand still and the revolutions have never
  // been above 2000, so there is no reason to shift either way.
  Controller->CurrentGear = 3;
  RunSteps(1);
  ASSERT_TRUE(gear());
  EXPECT_EQ(gear()->Text, "Gear: 3");
  // 370 from the right and 100 from the bottom, 30 high.
  const Vec2 screen = Screen::Size();
  // Min is the lower corner and y counts from the bottom: 100 - 30 = 70.
  EXPECT_THAT(gear()->Place.Min, IsNear<Vec2>({screen.x - 370, 70}));
}

// The whole model on flat ground: the wheels, the gearbox and the brakes together.
using DrivingTest = CarRigTest;

TEST_F(DrivingTest, DrivesUpThroughTheGearsAndBrakesToAStandstill) {
  for (const Drive drive : {Drive::RWD, Drive::FWD}) {
    SCOPED_TRACE(EnumName(drive));
    Restart();
    Build({.Mass = 1100, .MotorPower = 800, .Driven = drive});
    // Two seconds for the car to sink onto its springs. It must then be wholly at rest, or the
    // drive would start with a speed of its own.
    RunSteps(100);
    EXPECT_EQ(Body->Velocity(), Vec3(0));
    Race();

    Hold(Key::W);
    std::vector<int> gears{1};
    float secondsTo100 = 0;
    for (int step = 0; step < 1000; ++step) {
      RunSteps(1);
      // A gear is noted only when it changes, so the exact list below also rules out any shift
      // down and up again on the way.
      if (Controller->CurrentGear != gears.back()) gears.push_back(Controller->CurrentGear);
      // Zero means that 100 km/h has not been reached, so the time is written once and later steps
      // leave it.
      if (secondsTo100 == 0 && ForwardSpeed() >= 100) secondsTo100 = step * Clock::PhysicsStep;
    }
    EXPECT_THAT(gears, ElementsAre(1, 2, 3, 4, 5));
    EXPECT_NEAR(secondsTo100, 11, 1.5f);
    EXPECT_GT(ForwardSpeed(), 180);
    EXPECT_NEAR(Car->Position().x, 0, 0.5f);
    EXPECT_GT(Car->Up().y, 0.999f);

    // The brakes lock the wheels, and the car slides to a stop in a straight line.
    Release(Key::W);
    Hold(Key::S);
    const float braking = RunUntil([&] { return ForwardSpeed() < 5; }, 15);
    EXPECT_LT(braking, 12);
    EXPECT_TRUE(Controller->isBraking);
    EXPECT_NEAR(Car->Position().x, 0, 0.5f);
    Release(Key::S);
  }
}

}  // namespace
}  // namespace Kerbside::Dorvel
