/*
 * Checks that one kind of singleton is found by searching active objects, and that the other
 * claims a static Instance which survives scene loads.
 */
#include "shared/singleton.h"

#include "engine/scene/scene_loader.h"
#include "support/engine_fixture.h"
#include "support/probe.h"

namespace Kerbside {
namespace {

struct Shop : Singleton<Shop> {};
struct Fader : SingletonPersistent<Fader> {};

using SingletonTest = EngineTest;

TEST_F(SingletonTest, FindsAnActiveInstanceAndSearchesAgainWhenItIsGone) {
  const Ref<Shop> first = SceneObject::Create("first").Add<Shop>();
  first->Object().SetActive(false);
  EXPECT_FALSE(Shop::Instance());

  const Ref<Shop> second = SceneObject::Create("second").Add<Shop>();
  EXPECT_EQ(Shop::Instance(), second);
  first->Object().SetActive(true);
  // An instance once found is kept, even with another active one, until it is destroyed.
  EXPECT_EQ(Shop::Instance(), second);
  DestroyImmediate(second);
  EXPECT_EQ(Shop::Instance(), first);
}

TEST_F(SingletonTest, ALaterPersistentCopyDestroysItsWholeObjectBeforeItStarts) {
  // The callback builds a probe and a Fader at every load of Splash, so a second load brings a
  // duplicate.
  RestartIn("Splash", [] { Probe::Named("fader").Object().Add<Fader>(); });
  const Ref<Fader> first = Fader::Instance;
  ASSERT_TRUE(first);
  RunFrame();
  TakeLog();

  SceneLoader::Load("Splash");
  RunFrames(2);
  // There is no line for a start: the copy takes its whole object, probe included, away before
  // that.
  EXPECT_THAT(TakeLog(), testing::ElementsAre("fader.Create", "fader.Enable", "fader.Disable",
                                              "fader.Destroy"));
  EXPECT_EQ(Fader::Instance, first);

  // With the first one gone, the next load's copy may claim Instance.
  DestroyImmediate(first->Object());
  SceneLoader::Load("Splash");
  RunFrame();
  EXPECT_TRUE(Fader::Instance);
}

}  // namespace
}  // namespace Kerbside
