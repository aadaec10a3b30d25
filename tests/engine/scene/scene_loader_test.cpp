/*
 * Checks how scenes replace or join one another, and how templates and settings files are looked
 * up. A load is only noted when asked for and carried out at the end of a frame, so the tests
 * request, run a frame and then read the log. The content tables are filled in before a restart,
 * which is when the engine takes them up. The loader tests begin in a running Menu scene with an
 * empty log.
 */
#include "engine/scene/scene_loader.h"

#include "engine/io/files.h"
#include "engine/scene/resource_library.h"
#include "support/engine_fixture.h"
#include "support/near.h"
#include "support/probe.h"

namespace Kerbside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

void LogSceneEvents() {
  SceneLoader::OnActiveSceneChanged().Add([](const std::string& from, const std::string& to) {
    Log::Info(Format("{0} to {1}", from, to));
  });
  SceneLoader::OnSceneLoaded().Add(
      [](const std::string& name, LoadMode) { Log::Info(Format("{0} loaded", name)); });
}

class SceneLoaderTest : public EngineTest {
 protected:
  SceneLoaderTest() {
    Options.Content.StartupHooks.emplace_back(&LogSceneEvents);
    Options.Content.Scenes["Level"] = [] { Probe::Named("level"); };
    // The probe has no children, so asking for one makes the builder throw after it has already
    // made something.
    Options.Content.Scenes["Broken"] = [] { Probe::Named("half").Object().Child(0); };
    RestartIn("Menu", [] { Probe::Named("menu"); });
    // Lets the menu's Start happen now, so that it lands in FirstLines and not in the log of a
    // test.
    RunFrame();
    FirstLines = TakeLog();
  }

  Lines FirstLines;
};

TEST_F(SceneLoaderTest, AChangeComesAtTheEndOfTheFrameAndTheFirstSceneIsNone) {
  // Nothing reports a change of scene here, because there was no scene to change from.
  EXPECT_THAT(FirstLines, ElementsAre("menu.Create", "menu.Enable", "Menu loaded", "menu.Start"));

  SceneLoader::LoadInBackground("Broken", Activation::Allowed);
  SceneLoader::Load("Broken");
  // The last request wins. Neither earlier one is carried out, not even in the two frames run
  // further down.
  SceneLoader::Load("Level");
  EXPECT_EQ(SceneLoader::ActiveSceneName(), "Menu");
  RunFrame();
  // The old scene is gone before the change is announced, and the new one is created before it is
  // reported as loaded. Its Start would come with the next frame.
  EXPECT_THAT(TakeLog(), ElementsAre("menu.Disable", "menu.Destroy", "Menu to Level",
                                     "level.Create", "level.Enable", "Level loaded"));
  RunFrames(2);
  EXPECT_EQ(SceneLoader::ActiveSceneName(), "Level");
}

TEST_F(SceneLoaderTest, AnAdditiveSceneJoinsTheActiveOneAndGoesWithIt) {
  SceneLoader::Load("Level", LoadMode::Additive);
  RunFrame();
  EXPECT_THAT(TakeLog(), ElementsAre("level.Create", "level.Enable", "Level loaded"));
  EXPECT_EQ(SceneLoader::ActiveSceneName(), "Menu");

  SceneLoader::Load("Empty");
  RunFrame();
  // The probes of both scenes are gone, so a plain load also clears what had joined the active
  // scene.
  EXPECT_THAT(FindAllInScenes<Probe>(), IsEmpty());
}

TEST_F(SceneLoaderTest, AHeldBackgroundLoadStopsAtNineTenths) {
  const SceneLoad load = SceneLoader::LoadInBackground("Level", Activation::Held);
  const RoutineHandle waiting = [&] {
    Host& host = Host::Create();
    // The routine has to outlive the menu scene, or it would end with its host and not because the
    // load finished.
    host.Object().KeepAcrossScenes();
    return host.Run(load.Finished());
  }();
  EXPECT_EQ(load.Progress(), 0);
  RunSeconds(1);
  // However long it is held, progress stays at 0.9, and the empty log shows that the scene has not
  // been created.
  EXPECT_EQ(load.Progress(), 0.9f);
  EXPECT_THAT(TakeLog(), IsEmpty());
  EXPECT_TRUE(waiting.IsRunning());

  load.AllowActivation();
  RunFrame();
  EXPECT_TRUE(load.IsDone());
  EXPECT_EQ(SceneLoader::ActiveSceneName(), "Level");
  // The routine notices the finished load one frame after the scene has changed.
  RunFrame();
  EXPECT_FALSE(waiting.IsRunning());
}

TEST_F(SceneLoaderTest, OnlyKeptObjectsAndTheirChildrenOutliveAScene) {
  SceneObject& kept = SceneObject::Create("kept");
  kept.KeepAcrossScenes();
  const Ref<SceneObject> child = kept.AddChild("child");
  const Ref<SceneObject> detached = kept.AddChild("detached");
  // It was never marked itself, but leaving a kept parent does not put it back into the scene.
  detached->SetParent(nullptr);
  const Ref<SceneObject> adopted = SceneObject::Create("adopted");
  adopted->KeepAcrossScenes();
  // Its new parent belongs to the scene, and that outweighs its own mark.
  adopted->SetParent(FindObjectByName("menu"));

  // A script that puts itself back as it goes must not hold up the change.
  std::function<void()> haunt = [&] { Probe::Named("ghost").On["Destroy"] = haunt; };
  // Each ghost's Destroy makes another ghost with the same handler, so clearing the scene until
  // nothing is left would never end.
  haunt();

  SceneLoader::Load("Empty");
  RunFrame();
  EXPECT_TRUE(child && detached);
  EXPECT_FALSE(adopted || FindObjectByName("ghost"));
}

TEST_F(SceneLoaderTest, AnUnknownSceneThrowsAndABrokenOneArrivesEmpty) {
  // A wrong name fails at the call itself and not at the end of the frame, and the message lists
  // the known scenes in alphabetical order.
  EXPECT_THAT([] { SceneLoader::Load("Lvel"); },
              ThrowsMessage<UnknownResource>(
                  "There is no scene 'Lvel'. The scenes are: Broken, Empty, Level, Menu."));

  SceneLoader::Load("Broken");
  RunFrames(2);
  // The failure is reported once over two frames, so the broken builder is not tried again.
  EXPECT_THAT(TakeExceptions(), ElementsAre(HasSubstr("builder of the scene 'Broken'")));
  EXPECT_FALSE(FindObjectByName("half"));

  Options.FirstScene = "Lvel";
  EXPECT_THROW(Restart(), UnknownResource);
}

using ResourceTest = EngineTest;

TEST_F(ResourceTest, ATemplateIsInItsPlaceBeforeItIsCreated) {
  Vec3 createdAt;
  Options.Content.Templates["Effects/Spark"] = [&](SceneObject& root) {
    // The handler notes where the object is at the moment of Create. If it were placed afterwards,
    // the note would not match the requested position.
    root.Add<Probe>().On["Create"] = [&] { createdAt = root.Position(); };
  };
  Restart();
  const ObjectTemplate spark = ResourceLibrary::GetTemplate("Effects/Spark");
  EXPECT_EQ(spark.SpawnAt({1, 2, 3}, Quat()).Name(), "Spark");
  EXPECT_THAT(createdAt, IsNear({1, 2, 3}));

  SceneObject& parent = SceneObject::Create("parent");
  parent.SetPosition({4, 0, 0});
  spark.SpawnUnder(parent);
  EXPECT_THAT(createdAt, IsNear({4, 0, 0}));

  // A template is found by its full path only, although the spawned object is named after the last
  // part. Find comes back empty where Get throws.
  EXPECT_FALSE(ResourceLibrary::FindTemplate("Spark"));
  EXPECT_THROW(ResourceLibrary::GetTemplate("Spark"), UnknownResource);
}

TEST_F(ResourceTest, ASettingsAssetIsAbsentOrReadOrNamedAsBroken) {
  ReplaceFile(Folder / "good.json", R"({"Levels": 10})");
  // On the second line a number stands where JSON needs a quoted key.
  ReplaceFile(Folder / "bad.json", "{\n  10");
  Options.Content.SettingsFiles = {{"Kit/Good", Folder / "good.json"},
                                   {"Kit/Bad", Folder / "bad.json"}};
  Restart();
  EXPECT_FALSE(ResourceLibrary::FindSettings("Kit/Other"));
  EXPECT_EQ(ResourceLibrary::FindSettings("Kit/Good")->Find("Levels")->AsInteger(), 10);
  // The restart got past the broken file, and the error comes when the settings are asked for.
  EXPECT_THAT([] { ResourceLibrary::FindSettings("Kit/Bad"); },
              ThrowsMessage<JsonError>(HasSubstr("bad.json': Invalid JSON at line 2")));
}

}  // namespace
}  // namespace Kerbside
