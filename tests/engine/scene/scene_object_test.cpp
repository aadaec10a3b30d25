/*
 * Covers rotations, the parent and child transforms, searches, messages and copying of scene
 * objects. Doors are found and called through a plain interface, which shows that searches and
 * messages work by type and not only for component classes. Parts refer to one another, to objects
 * and to events, so that a copied tree can be checked for links that still lead to the original.
 */
#include "support/engine_fixture.h"
#include "support/near.h"
#include "support/probe.h"

namespace Kerbside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

using SceneObjectTest = EngineTest;

TEST(Rotations, AreLeftHandedAndAppliedZThenXThenY) {
  EXPECT_THAT(FromEuler({0, 90, 0}) * Axis::Forward, IsNear(Axis::Right));
  EXPECT_THAT(FromEuler({90, 0, 0}) * Axis::Forward, IsNear(-Axis::Up));
  // Only the order Z, X, Y gives this: right turns to up, up to forward, and forward back to
  // right.
  EXPECT_THAT(FromEuler({90, 90, 90}) * Axis::Right, IsNear(Axis::Right));
  // Angles come back between 0 and 360, so -30 reads as 330.
  EXPECT_THAT(ToEuler(FromEuler({-30, 200, 45})), IsNear({330, 200, 45}));
  // Looking straight down, yaw and roll turn about the same axis. The whole turn is expected as
  // yaw, with a wider tolerance.
  EXPECT_THAT(ToEuler(FromEuler({90, 50, 0})), IsNear({90, 50, 0}, 0.05f));
  EXPECT_THAT(ToEuler(Facing({1, -1, 0})), IsNear({45, 90, 0}));
  EXPECT_THAT(Facing({0, 5, 0}) * Axis::Forward, IsNear(Axis::Up));
}

TEST_F(SceneObjectTest, FollowsItsAncestorsAndKeepsAPoseWhenItChangesParent) {
  SceneObject& car = SceneObject::Create("car");
  SceneObject& wheel = car.AddChild("axle").AddChild("wheel");
  wheel.SetLocalPosition({0, 0, 1});
  EXPECT_THAT(wheel.Position(), IsNear({0, 0, 1}));
  car.SetPose({10, 0, 0}, FromEuler({0, 90, 0}));
  car.SetLocalScale(Vec3(2));
  // The wheel's offset of 1 along Z is doubled by the scale and turned to +X by the yaw, and 10 +
  // 2 is 12.
  EXPECT_THAT(wheel.Position(), IsNear({12, 0, 0}));
  EXPECT_THAT(wheel.ToLocal(wheel.ToWorld({1, 2, 3})), IsNear({1, 2, 3}));

  wheel.SetParent(nullptr);
  // Without a parent, local and world values are the same, so the pose and the scale of 2 it had
  // in the world are now its own.
  EXPECT_THAT(wheel.LocalPosition(), IsNear({12, 0, 0}));
  EXPECT_THAT(wheel.Forward(), IsNear(Axis::Right));
  EXPECT_THAT(wheel.LocalScale(), IsNear(Vec3(2)));
  wheel.SetParent(car, Keep::LocalPose);
  // The local (12, 0, 0) is now read in the car's space: doubled to 24, turned from +X to -Z, and
  // moved by 10 along X.
  EXPECT_THAT(wheel.Position(), IsNear({10, 0, -24}));

  // This would make the car its own ancestor.
  EXPECT_THROW(car.SetParent(wheel), std::invalid_argument);
  EXPECT_THROW(car.SetLayer(32), std::out_of_range);
}

struct Openable {
  virtual ~Openable() = default;
  virtual void Open(int degrees) = 0;
};

struct Door : Component, Openable {
  void Open(int degrees) override { Log::Info(Format("{0} {1}", Object().Name(), degrees)); }
};

TEST_F(SceneObjectTest, SearchesGoInHierarchyOrderAndSkipInactiveObjectsUnlessAsked) {
  SceneObject& car = SceneObject::Create("car");
  const Ref<Door> hidden = car.AddChild("hidden").Add<Door>();
  const Ref<Door> deep = hidden->Object().AddChild("deep").Add<Door>();
  const Ref<Door> shown = car.AddChild("shown").Add<Door>();
  hidden->Object().SetActive(false);
  deep->Object().SetTag("Hood");
  shown->SetEnabled(false);

  // A disabled component on an active object is still found. What hides the first two doors is the
  // inactive object.
  EXPECT_EQ(car.FindInChildren<Door>(), shown);
  EXPECT_THAT(car.FindAllInChildren<Door>(Inactive::Include), ElementsAre(hidden, deep, shown));
  EXPECT_FALSE(deep->Object().FindInParents<Door>());
  // The search upwards begins with the object itself.
  EXPECT_EQ(deep->Object().FindInParents<Door>(Inactive::Include), deep);
  EXPECT_EQ(FindInScenes<Openable>().Get(), shown.Get());
  EXPECT_FALSE(FindObjectByTag("Hood"));
  EXPECT_EQ(FindObjectByTag("Hood", Inactive::Include), Ref(deep->Object()));
}

TEST_F(SceneObjectTest, AMessageReachesEachComponentThatUnderstandsIt) {
  SceneObject& object = SceneObject::Create("door");
  EXPECT_FALSE(object.Send(&Openable::Open, 1));
  object.Add<Door>();
  object.Add<Host>();
  object.Add<Door>().SetEnabled(false);
  EXPECT_TRUE(object.Send(&Openable::Open, 2));
  object.SetActive(false);
  EXPECT_FALSE(object.Send(&Openable::Open, 3));
  // The disabled door gets the message too, the host between the doors is passed over, and the
  // inactive object adds no line.
  EXPECT_THAT(TakeLog(), ElementsAre("door 2", "door 2"));
}

struct Part : Component {
  // False in an original, whose list is still empty when it is created. True in a copy therefore
  // means that its references were filled in before its Create.
  void OnCreate() override { SawWiring = !DependsOn.empty() && DependsOn[0]->Price == 7; }
  void Rattle() { ++Rattles; }
  Routine Idle() { co_await WaitSeconds(60); }

  int Price = 0;
  int Rattles = 0;
  bool SawWiring = false;
  std::vector<Ref<Part>> DependsOn;
  Ref<SceneObject> Mount;
  Event<> OnShake;
  RoutineHandle Idling;
};

TEST_F(SceneObjectTest, ReferencesInsideACopyPointIntoTheCopy) {
  Part& outside = SceneObject::Create("outside").Add<Part>();
  Part& block = SceneObject::Create("block").Add<Part>();
  Part& piston = block.Object().AddChild("piston").Add<Part>();
  piston.Price = 7;
  piston.Mount = block.Object();
  piston.SetEnabled(false);
  piston.Object().SetLayer(8);
  piston.Object().SetLocalPosition({1, 2, 3});
  block.DependsOn = {piston, outside};
  // A wired listener is carried over to the copy and pointed at the copied part, while one added
  // in code stays with the original.
  block.OnShake.Wire(piston, &Part::Rattle);
  block.OnShake.Add(outside, &Part::Rattle);
  block.Idling = block.Run(block.Idle());

  // The copy goes under a part of the very tree being copied, and must not end up containing
  // itself.
  SceneObject& copy = block.Object().Copy(piston.Object());
  Part& blockCopy = *copy.Find<Part>();
  Part& pistonCopy = *copy.Child(0).Find<Part>();
  EXPECT_THAT(blockCopy.DependsOn, ElementsAre(Ref(pistonCopy), Ref(outside)));
  EXPECT_THAT(block.DependsOn, ElementsAre(Ref(piston), Ref(outside)));
  EXPECT_EQ(pistonCopy.Mount, Ref(copy));
  EXPECT_TRUE(blockCopy.SawWiring);
  EXPECT_FALSE(blockCopy.Idling.IsRunning());
  EXPECT_FALSE(pistonCopy.IsEnabled());
  EXPECT_EQ(pistonCopy.Object().Layer(), 8);
  // The copied block sits at the piston's (1, 2, 3), and its own piston is the same offset further
  // on.
  EXPECT_THAT(pistonCopy.Object().Position(), IsNear({2, 4, 6}));
  EXPECT_NE(pistonCopy.InstanceId(), piston.InstanceId());

  blockCopy.OnShake.Raise();
  // The extra parentheses keep the macro from splitting the list at its commas.
  EXPECT_THAT((std::array{pistonCopy.Rattles, piston.Rattles, outside.Rattles}),
              ElementsAre(1, 0, 0));
}

TEST_F(SceneObjectTest, CopyingWhatCannotBeCopiedThrowsAndMakesNothing) {
  struct Unique : Component {
    std::unique_ptr<int> Value;
  };
  SceneObject& object = Probe::Named("original").Object();
  object.AddChild("child").Add<Unique>();
  TakeLog();
  EXPECT_THROW(object.Copy(), std::logic_error);
  // The probe on the root could have been copied, but the child's component cannot, so not even
  // the root's Create may be logged.
  EXPECT_THAT(TakeLog(), IsEmpty());
  EXPECT_EQ(FindAllInScenes<Probe>().size(), 1u);
}

}  // namespace
}  // namespace Kerbside
