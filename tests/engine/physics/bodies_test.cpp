/*
 * Builds small physical scenes, lets simulated time pass with RunSteps, RunSeconds or
 * Game->RunFrame, and checks where bodies end up, what rays hit and what trigger listeners hear.
 * The expected figures rest on a step of 0.02 s, a ground at y = 0 and a default crate that is a
 * cube with sides of 1. Doorbell records trigger events in the order they arrive, and NameHit
 * reduces a ray query to a name, so that both can be compared as plain text. Constraints are used
 * throughout to take gravity or tipping out of a scene that is about something else.
 */
#include "engine/physics/character.h"
#include "engine/scripting.h"
#include "support/physics_fixture.h"

namespace Kerbside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr float NotANumber = std::numeric_limits<float>::quiet_NaN();
constexpr float Endless = std::numeric_limits<float>::infinity();

class BodiesTest : public PhysicsTest {
 protected:
  static RigidBody& AddCrate(Vec3 position, float mass = 10) {
    return AddShape("crate", position, BoxShape()).Add<RigidBody>(mass);
  }

  // The name is that of the object holding the collider, which can be a child of the body's own
  // object. A miss becomes "nothing", so hits and misses are compared in the same way.
  static std::string NameHit(const Ray& ray, float length = Endless, QueryFilter filter = {}) {
    const std::optional<RayHit> hit = Physics::CastRay(ray, length, filter);
    return hit ? hit->Target->Object().Name() : "nothing";
  }
};

class Doorbell final : public Component, public TriggerListener {
 public:
  // Empties the record as it hands it over, so each expectation covers just the events since the
  // previous call.
  Lines Take() { return std::exchange(_heard, {}); }

 private:
  void OnTriggerEnter(Collider& other) override { _heard.push_back("+" + other.Object().Name()); }
  void OnTriggerExit(Collider& other) override { _heard.push_back("-" + other.Object().Name()); }

  Lines _heard;
};

TEST_F(BodiesTest, EveryShapeFallsAndComesToRestOnTheGround) {
  AddGround();
  // The second value is the height at which the object's origin comes to rest, not the shape's
  // centre. The box is centred 1 above the origin and is 0.5 high, so its underside is at 0.75 and
  // the origin ends at -0.75, below the ground. The capsule's length of 2 includes its round ends,
  // which gives 1.
  const std::pair<ColliderShape, float> shapesAndHeights[] = {
      {BoxShape{{0, 1, 0}, {1, 0.5f, 1}}, -0.75f},
      {SphereShape{{}, 0.3f}, 0.3f},
      {CapsuleShape{{}, 0.25f, 2}, 1},
      {HullShape{{{-1, 0, -1}, {1, 0, -1}, {1, 0, 1}, {-1, 0, 1}, {0, 1, 0}}}, 0.02f}};
  for (const auto& [shape, height] : shapesAndHeights) {
    SceneObject& object = AddShape("thing", {20, 3, 30}, shape);
    // With rotation locked nothing can topple, so the resting height follows from the shape alone.
    object.Add<RigidBody>().SetConstraints({.Rotation = glm::bvec3(true)});
    RunSeconds(3);
    EXPECT_THAT(object.Position(), IsNear(Vec3(20, height, 30), 0.02f)) << shape.index();
    // The next shape falls at the same spot and must find bare ground there.
    DestroyImmediate(Ref(object));
  }
}

TEST_F(BodiesTest, PushesActOnceByMassAndArmAndNotAgainstConstraints) {
  RigidBody& crate = AddCrate({5, 0, 0});
  crate.SetConstraints({.Position = {false, true, false}});
  // A force acts during one step: 100 / 10 * 0.02 = 0.2, and the two further steps add nothing.
  // The upward 500 and gravity are both swallowed by the locked y axis.
  crate.AddForce({100, 500, 0});
  RunSteps(3);
  EXPECT_THAT(crate.Velocity(), IsNear(Vec3(0.2f, 0, 0)));

  crate.SetMass(6);  // a unit cube of which has an inertia of 1
  // The impulse changes the speed by 3 / 6 = 0.5 along z. Its arm of -0.5 along x gives a turning
  // impulse of 0.5 * 3 = 1.5 about y, which an inertia of 1 turns into 1.5 rad/s. The earlier 0.2
  // along x stays.
  crate.AddImpulseAt({0, 0, 3}, crate.Object().Position() + Vec3(-0.5f, 0, 0));
  RunSteps(1);
  EXPECT_THAT(crate.Velocity(), IsNear(Vec3(0.2f, 0, 0.5f)));
  EXPECT_THAT(crate.AngularVelocity(), IsNear(Vec3(0, 1.5f, 0), 0.01f));

  // Freezing a body discards its motion for good, so lifting the constraints does not bring the
  // old velocity back.
  crate.SetConstraints(Constraints::All());
  crate.SetConstraints({});
  EXPECT_EQ(crate.Velocity() + crate.AngularVelocity(), Vec3(0));
}

TEST_F(BodiesTest, ABodyIsMadeOfTheCollidersBelowItAsTheyComeAndGo) {
  AddGround();
  RigidBody& crate = AddCrate({0, 2, 0});
  crate.SetConstraints({.Rotation = glm::bvec3(true)});
  // The collider sits two levels below the body, under a group that has none itself, so the search
  // for colliders has to go deeper than direct children.
  SceneObject& leg = crate.Object().AddChild("group").AddChild("leg");
  leg.SetLocalPosition({0, -1, 0});
  leg.Add<Collider>(BoxShape());
  const auto restingHeight = [&] {
    RunSeconds(2);
    return crate.Object().Position().y;
  };
  // The leg is centred 1 below the crate and reaches 0.5 further down, so the crate's centre rests
  // at 1.5.
  EXPECT_NEAR(restingHeight(), 1.5, 0.02);
  EXPECT_EQ(NameHit({{-5, 0.5f, 0}, Axis::Right}), "leg");
  EXPECT_EQ(NameHit({{-5, 1.5f, 0}, Axis::Right}), "crate");

  leg.SetParent(nullptr);  // an obstacle now, on which the crate lies
  EXPECT_NEAR(restingHeight(), 1.5, 0.02);
  leg.SetPosition({3, 0.5f, 0});
  EXPECT_NEAR(restingHeight(), 0.5, 0.02);
  // As part of the body again, the leg reaches 0.3 + 0.5 = 0.8 below the crate's centre. Once it
  // is destroyed, the crate must sink back to its own 0.5.
  leg.SetParent(crate.Object());
  leg.SetLocalPosition({0, -0.3f, 0});
  EXPECT_NEAR(restingHeight(), 0.8, 0.02);
  Destroy(Ref(leg));
  EXPECT_NEAR(restingHeight(), 0.5, 0.02);
}

TEST_F(BodiesTest, RaysFindTheNearestOfWhatTheyAskForWhereItStandsNow) {
  // The targets stand in a row along z, and each query below leaves out one more kind of them, so
  // the name returned shows which filter was at work.
  AddShape("unseen", {0, 0, 2}, BoxShape()).SetLayer(UnseenLayer);
  SceneObject& trigger = AddShape("trigger", {0, 0, 4}, SphereShape(), ColliderKind::Trigger);
  AddCrate({0, 0, 6}).SetConstraints(Constraints::All());
  AddWall({0, 0, 8}, Vec3(1));
  RunSteps(1);
  const Ray ahead{{}, Axis::Forward};
  EXPECT_EQ(NameHit(ahead), "trigger");
  // The trigger has a radius of 0.5, so its surface is at 3.5, just out of reach of a ray of 3.4.
  EXPECT_EQ(NameHit(ahead, 3.4f), "nothing");
  EXPECT_EQ(NameHit(ahead, 9, {.Layers = AllLayers}), "unseen");
  EXPECT_EQ(NameHit(ahead, 9, {.Sees = Sees::Solids}), "crate");
  EXPECT_EQ(NameHit(ahead, 9, {.Sees = Sees::Obstacles}), "wall");
  // This ray starts inside the crate, which is therefore not reported. A NaN origin or a direction
  // of zero length must end in a miss.
  EXPECT_EQ(NameHit({{0, 0, 6}, Axis::Forward}), "wall");
  EXPECT_EQ(NameHit({{NotANumber, 0, 0}, Axis::Forward}), "nothing");
  EXPECT_EQ(NameHit({{}, {}}), "nothing");

  // No step runs between these changes and the next ray, so a query has to take up moved and
  // scaled objects by itself. The radius becomes 0.5 * 4 = 2, and 10 - 2 gives the distance of 8.
  trigger.SetPosition({10, 0, 0});
  trigger.SetLocalScale(Vec3(4));
  const std::optional<RayHit> hit = Physics::CastRay({{}, Axis::Right}, Endless);
  ASSERT_TRUE(hit);
  EXPECT_NEAR(hit->Distance, 8, 0.01);
  EXPECT_THAT(hit->Normal, IsNear(-Axis::Right, 0.01f));
  // A thin ray at x = 0.7 would pass the wall, whose side is at 0.5. The sphere is 0.2 beside that
  // edge and touches it sqrt(0.25² - 0.2²) = 0.15 before z = 7.5, so it travels from 7 to 7.35.
  EXPECT_NEAR(Physics::CastSphere({{0.7f, 0, 7}, Axis::Forward}, 0.25f, 9)->Distance, 0.35, 0.05);
}

TEST_F(BodiesTest, ATriggerAndEachColliderOfABodyHearOfOneAnotherOnce) {
  AddWall({}, Vec3(3));
  Doorbell& gate =
      AddShape("gate", {}, BoxShape{{}, Vec3(2)}, ColliderKind::Trigger).Add<Doorbell>();
  RigidBody& crate = AddCrate({0, 10, -9});
  // The gate is made inside the wall but moved away before the first step, so it must not report
  // the wall.
  gate.Object().SetPosition({0, 10, 0});
  crate.SetConstraints({.Position = {false, true, false}});
  SceneObject& trailer = crate.Object().AddChild("trailer");
  trailer.Add<Collider>(SphereShape{{0, 0, -2}});
  Doorbell& inTrailer = trailer.Add<Doorbell>();
  crate.SetVelocity({0, 0, 10});
  RunSeconds(2);
  // At 10 m/s the crate enters after 0.75 s and the trailer after 0.95 s; they leave after 1.05 s
  // and 1.25 s. This overlap shows that the colliders of one body are tracked separately, while
  // the trailer's own listener hears of the gate just once.
  EXPECT_THAT(gate.Take(), ElementsAre("+crate", "+trailer", "-crate", "-trailer"));
  EXPECT_THAT(inTrailer.Take(), ElementsAre("+gate", "-gate"));
  EXPECT_THAT(crate.Velocity(), IsNear(Vec3(0, 0, 10)));
}

TEST_F(BodiesTest, ASmallTriggerMovedByHandEntersWhenItTouchesAndNotBefore) {
  SceneObject& contact =
      AddShape("contact", {200, 1, 200}, SphereShape{{}, 0.01f}, ColliderKind::Trigger);
  Doorbell& wire =
      AddShape("wire", {}, SphereShape{{}, 0.01f}, ColliderKind::Trigger).Add<Doorbell>();
  const auto heardAt = [&](float distance) {
    // On the slant, so that their bounding boxes overlap long before they do.
    wire.Object().SetPosition(contact.Position() + glm::normalize(Vec3(1)) * distance);
    RunSteps(2);
    return wire.Take();
  };
  // The radii add up to 0.02, so the two distances lie just outside and just inside the point of
  // contact. At 0.022 on the slant the centres are only about 0.013 apart on each axis.
  EXPECT_THAT(heardAt(0.022f), IsEmpty());
  EXPECT_THAT(heardAt(0.018f), ElementsAre("+contact"));
  // Moving deeper into an overlap that was already reported is no new event.
  EXPECT_THAT(heardAt(0), IsEmpty());
  contact.SetActive(false);
  EXPECT_THAT(heardAt(0), ElementsAre("-contact"));
  contact.SetActive(true);
  EXPECT_THAT(heardAt(0), ElementsAre("+contact"));
  // Unlike switching it off, destroying the collider brings no exit event, and the listener hears
  // nothing more of it.
  DestroyImmediate(Ref(contact));
  RunSteps(2);
  EXPECT_THAT(wire.Take(), IsEmpty());
}

TEST_F(BodiesTest, AListenerMayDestroyWhatHasEnteredAndItself) {
  class Trap final : public Component, public TriggerListener {
    void OnTriggerEnter(Collider& other) override {
      DestroyImmediate(Ref(other.Object()));
      DestroyImmediate(Ref(Object()));
    }
  };
  // Both crates are inside the trap from the first step. It destroys itself while the first entry
  // is being reported, so the second crate must survive although it overlapped too.
  AddShape("trap", {}, BoxShape{{}, Vec3(9)}, ColliderKind::Trigger).Add<Trap>();
  const Ref first = AddCrate({-2, 0, 0});
  const Ref second = AddCrate({2, 0, 0});
  RunSteps(3);
  EXPECT_FALSE(first);
  EXPECT_TRUE(second);
}

TEST_F(BodiesTest, MotionLooksEvenAtAnyFrameRateAndAJumpIsNotSmeared) {
  for (const double frame : {1.0 / 144, 1.0 / 60, 1.0 / 24}) {
    Restart();
    RigidBody& crate = AddCrate({});
    crate.SetConstraints({.Position = {false, true, false}});
    crate.SetVelocity({10, 0, 0});
    RunSteps(2);
    for (int i = 0; i < 30; ++i) {
      // A step moves the crate by 0.2, but a frame of 1/144 s has to show about 0.069. Positions
      // must therefore be blended between steps, or some frames would stand still and others leap.
      const float before = crate.Object().Position().x;
      Game->RunFrame(frame);
      ASSERT_NEAR(crate.Object().Position().x - before, 10 * frame, 1e-3) << frame;
    }
    // A position set by hand has to show in full on the next frame, without blending from the old
    // place, and must leave the velocity alone.
    crate.Object().SetPosition({0, 0, 100});
    Game->RunFrame(frame);
    EXPECT_EQ(crate.Object().Position().z, 100);
    EXPECT_EQ(crate.Velocity().x, 10);
  }
}

TEST_F(BodiesTest, ABodyKeepsItsShapeThroughAScaleThatMakesNoSense) {
  AddGround();
  SceneObject& crate = AddCrate({0, 0.5f, 0}).Object();
  RunSteps(1);
  crate.SetLocalScale(Vec3(NotANumber));
  // The crate must still rest on the ground in this time. Had it lost its collider to the NaN
  // scale, it would have fallen through.
  RunSteps(30);
  crate.SetLocalScale(Vec3(1));
  RunSteps(30);
  EXPECT_NEAR(crate.Position().y, 0.5, 0.02);
}

TEST_F(BodiesTest, NonsenseNeverReachesTheSolverAndAStallDoesNotSnowball) {
  AddGround();
  RigidBody& victim = AddCrate({0, 0.5f, 0});
  // The gap between the two crates is 0.01, so bad values that got into the solver could spread to
  // the neighbour through contact.
  RigidBody& neighbour = AddCrate({1.01f, 0.5f, 0});
  for (const float bad : {NotANumber, Endless, -Endless, 1e30f, -1e30f, 0.0f}) {
    victim.SetMass(bad);
    // This is checked before any step, so the setters themselves have to limit what they take.
    // Comparisons with NaN are false, which makes these conditions fail on NaN as well.
    ASSERT_TRUE(victim.Mass() > 0 && victim.Mass() <= 1e6f) << bad;
    victim.Friction = bad;
    victim.CentreOfMass = Vec3(bad);
    victim.AddForce(Vec3(bad));
    victim.AddTorque(Vec3(bad));
    victim.AddImpulseAt(Vec3(bad), Vec3(bad));
    victim.SetVelocity(Vec3(bad));
    victim.SetAngularVelocity(Vec3(bad));
    ASSERT_TRUE(glm::length(victim.Velocity()) <= 150 &&
                glm::length(victim.AngularVelocity()) <= 35)
        << bad;
    RunSteps(2);
    victim.Object().SetPose(Vec3(bad), Quat(bad, bad, bad, bad));
    RunSteps(2);
    for (const RigidBody* body : {&victim, &neighbour}) {
      ASSERT_LT(glm::length(body->Object().Position()), 1000) << bad;
      ASSERT_LE(glm::length(body->Velocity()), 151) << bad;
    }
  }
  EXPECT_THROW(AddShape("flat", {}, BoxShape{{}, {1, 0, 1}}), std::invalid_argument);
  EXPECT_THROW(AddShape("torn", {}, TriangleShape{{{}}, {0, 1, 2}}, ColliderKind::Static),
               std::invalid_argument);

  RigidBody& stone = AddCrate({50, 100, 0});
  // An hour passes in one frame, but the stone may gain only 0.12 s of fall, which is six steps
  // including the one from RunSteps.
  Game->RunFrame(3600);
  RunSteps(1);
  EXPECT_NEAR(stone.Velocity().y, -9.81 * 0.12, 0.01);
}

TEST_F(BodiesTest, ACharacterClimbsKerbsSlidesAlongWallsFallsAndGivesWayToBodies) {
  AddGround();
  // The kerb is 0.15 high above the ground and runs from z = 2 to 10. On it stands a wall only
  // 0.05 thick, with its near face at 7.975 and its ends at x = -3 and 3.
  AddWall({0, 0, 6}, {40, 0.3f, 8});
  AddWall({0, 1, 8}, {6, 2, 0.05f});
  SceneObject& person = SceneObject::Create("person");
  person.SetPosition({0, 3, 0});
  Character& character = person.Add<Character>();
  RunSeconds(1);
  EXPECT_THAT(person.Position(), IsNear(Vec3(0), 0.01f));

  // The huge Walk is cut down as a whole, keeping its direction: a sideways part left at 0.5 would
  // have reached x = 1 in two seconds, not 0.01. Nor may such a speed carry the character through
  // the thin wall.
  character.Walk = {0.5f, 1000};
  RunSeconds(2);
  EXPECT_THAT(person.Position(), IsNear(Vec3(0.01f, 0.15f, 7.975f - Character::Radius), 0.03f));
  // The forward half is blocked at first, so the character slides sideways past x = 3, then goes
  // on beyond the kerb's end at z = 10 and drops to the ground.
  character.Walk = {4, 4};
  RunSeconds(2);
  EXPECT_GT(person.Position().z, 11);
  EXPECT_NEAR(person.Position().y, 0, 0.01);

  character.Walk = {};
  const Vec3 stood = person.Position();
  RigidBody& ram =
      AddShape("ram", stood + Vec3(-3, 1.1f, 0), BoxShape{{}, {1, 1.2f, 4}}).Add<RigidBody>();
  ram.SetConstraints({.Position = {false, true, false}});
  ram.SetVelocity({5, 0, 0});
  RunSeconds(1);
  // After a second the ram's front is at -3 + 0.5 + 5 = 2.5 from where the person stood. The
  // person is carried along, and the ram loses no speed by it.
  EXPECT_GT(person.Position().x, stood.x + 2);
  EXPECT_EQ(ram.Velocity().x, 5);

  const float wall = person.Position().x + 2;
  // The new wall's near face lies exactly at `wall`. The ram keeps pushing, and the character must
  // not be pressed into or through it.
  AddWall({wall + 0.05f, 1, stood.z}, {0.1f, 2, 30});
  RunSeconds(2);
  EXPECT_LT(person.Position().x, wall - Character::Radius + 0.01f);
}

}  // namespace
}  // namespace Kerbside
