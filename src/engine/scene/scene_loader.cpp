/*
 * Queues scene loads and carries them out in ApplyRequests, away from the code that asked for
 * them. Each request shares its state with the handles given out, which is how callers see its
 * progress. A Single load clears the active scene before building, while other modes build on top
 * of what is there.
 */
#include "engine/scene/scene_loader.h"

#include <functional>
#include <utility>

#include "engine/core/format.h"
#include "engine/scene/assembly.h"
#include "engine/scene/catalog.h"
#include "engine/scene/destruction.h"
#include "engine/scene/world.h"

namespace Kerbside {

// The handle is taken by value, so the routine keeps the shared state alive while it waits.
Routine SceneLoad::WaitFor(SceneLoad load) {
  while (!load.IsDone()) co_await WaitNextFrame();
}

void SceneLoader::Load(std::string_view name, LoadMode mode) {
  Current()._catalog.RequireScene(name);
  Current()._requests.push_back(
      SceneLoad({std::string(name), mode, false, SceneLoad::ReadyProgress}));
}

SceneLoad SceneLoader::LoadInBackground(std::string_view name, Activation activation) {
  Current()._catalog.RequireScene(name);
  // Progress starts at 0, so the first ApplyRequests only marks the load ready and a later one
  // applies it.
  SceneLoad load({std::string(name), LoadMode::Single, activation == Activation::Held, 0});
  Current()._requests.push_back(load);
  return load;
}

const std::string& SceneLoader::ActiveSceneName() { return World::ActiveScene().Name; }

void SceneLoader::LoadFirstScene(const std::string& name) {
  World::ActiveScene().Name = name;
  Build(name);
  _onLoaded.Raise(name, LoadMode::Single);
}

void SceneLoader::ApplyRequests() {
  std::vector<SceneLoad> ready;
  std::vector<SceneLoad> waiting;
  for (SceneLoad& load : std::exchange(_requests, {})) {
    SceneLoad::State& state = *load._state;
    const bool wasReady = std::exchange(state.Progress, SceneLoad::ReadyProgress) > 0;
    if (!wasReady || state.IsHeld) {
      // When the queue has the last handle to a held load, nobody is left to release it, so it is
      // dropped.
      const bool canStillArrive = !state.IsHeld || load._state.use_count() > 1;
      if (canStillArrive) waiting.push_back(std::move(load));
      continue;
    }
    if (state.Mode == LoadMode::Single) {
      // After two Single loads in one batch, only the second is built; the first is marked done so
      // that its waiters go on.
      Supersede(ready);
      Supersede(waiting);
    }
    ready.push_back(std::move(load));
  }
  // The queue is restored before anything is applied, so requests made by scene callbacks are
  // added to it and wait for the next call.
  _requests = std::move(waiting);

  for (const SceneLoad& load : ready) {
    Apply(load);
    load._state->Progress = 1;
  }
}

// A held load is left for whoever holds it to decide.
void SceneLoader::Supersede(std::vector<SceneLoad>& loads) {
  for (const SceneLoad& load : loads) {
    if (!load._state->IsHeld) load._state->Progress = 1;
  }
  std::erase_if(loads, std::mem_fn(&SceneLoad::IsDone));
}

void SceneLoader::Apply(const SceneLoad& load) {
  const SceneLoad::State& state = *load._state;
  if (state.Mode == LoadMode::Single) ReplaceActiveScene(state.Name);
  Build(state.Name);
  _onLoaded.Raise(state.Name, state.Mode);
}

void SceneLoader::ReplaceActiveScene(const std::string& name) {
  // The old scene is cleared before the name changes, so its last callbacks still see the old
  // name.
  Destruction::Clear({&World::ActiveScene()});
  const std::string previous = std::exchange(World::ActiveScene().Name, name);
  _onChanged.Raise(previous, name);
}

void SceneLoader::Build(const std::string& name) {
  Guarded(Format("the builder of the scene '{0}'", name),
          [&] { Assemble(_catalog.Scenes.at(name)); });
}

void SceneLoader::DestroyEverything() {
  // Both scenes go in one call, so their objects get every OnDisable before the first OnDestroy.
  Destruction::Clear({&World::ActiveScene(), &World::KeptScene()});
}

}  // namespace Kerbside
