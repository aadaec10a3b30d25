#include "engine/scene/scene_loader.h"

#include <algorithm>
#include <utility>

#include "engine/core/format.h"
#include "engine/scene/assembly.h"
#include "engine/scene/catalog.h"
#include "engine/scene/destruction.h"
#include "engine/scene/world.h"

namespace Kerbside {

Routine SceneLoad::WaitFor(SceneLoad load) {
  while (!load.IsDone()) co_await WaitNextFrame();
}

void SceneLoader::Load(std::string_view name, LoadMode mode) {
  Current().RequireScene(name);
  Current()._requests.push_back(
      SceneLoad({std::string(name), mode, false, SceneLoad::ReadyProgress}));
}

SceneLoad SceneLoader::LoadInBackground(std::string_view name, Activation activation) {
  Current().RequireScene(name);
  const SceneLoad load({std::string(name), LoadMode::Single, activation == Activation::Held, 0});
  Current()._requests.push_back(load);
  return load;
}

const std::string& SceneLoader::ActiveSceneName() { return World::ActiveScene().Name; }

void SceneLoader::RequireScene(std::string_view name) const {
  if (_catalog.Scenes.contains(name)) return;
  std::string known;
  for (const auto& [sceneName, builder] : _catalog.Scenes) {
    known += known.empty() ? sceneName : ", " + sceneName;
  }
  throw UnknownResource(Format("There is no scene '{0}'. The scenes are: {1}.", name, known));
}

void SceneLoader::LoadFirstScene(const std::string& name) {
  World::ActiveScene().Name = name;
  Build(name);
  _onLoaded.Raise(name, LoadMode::Single);
}

void SceneLoader::ApplyRequests() {
  std::vector<SceneLoad> ready;
  std::erase_if(_requests, [&](const SceneLoad& load) {
    SceneLoad::State& state = *load._state;
    const bool wasReady = std::exchange(state.Progress, SceneLoad::ReadyProgress) > 0;
    if (wasReady && !state.IsHeld) {
      ready.push_back(load);
      return true;
    }
    const bool canNeverBeAllowed = state.IsHeld && load._state.use_count() == 1;
    return canNeverBeAllowed;
  });

  const auto isSingle = [](const SceneLoad& load) { return load._state->Mode == LoadMode::Single; };
  for (auto load = ready.begin(); load != ready.end(); ++load) {
    const bool isReplaced = std::any_of(load + 1, ready.end(), isSingle);
    if (!isReplaced) Apply(*load);
    load->_state->Progress = 1;
  }
}

void SceneLoader::Apply(const SceneLoad& load) {
  const SceneLoad::State& state = *load._state;
  if (state.Mode == LoadMode::Single) ReplaceActiveScene(state.Name);
  Build(state.Name);
  _onLoaded.Raise(state.Name, state.Mode);
}

void SceneLoader::ReplaceActiveScene(const std::string& name) {
  Destruction::Clear({&World::ActiveScene()});
  const std::string previous = std::exchange(World::ActiveScene().Name, name);
  _onChanged.Raise(previous, name);
}

void SceneLoader::Build(const std::string& name) {
  Guarded(Format("the builder of the scene '{0}'", name),
          [&] { Assemble(_catalog.Scenes.at(name)); });
}

void SceneLoader::DestroyEverything() {
  Destruction::Clear({&World::ActiveScene(), &World::KeptScene()});
}

}  // namespace Kerbside
