#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/facility.h"
#include "engine/core/routine.h"

namespace Kerbside {

struct Catalog;

enum class LoadMode { Single, Additive };
enum class Activation { Allowed, Held };

// A scene load in the background. Copies name the same load, which goes on without them.
class SceneLoad {
 public:
  static constexpr float ReadyProgress = 0.9f;

  // 0 in the frame of the request, exactly ReadyProgress while only the activation is missing, and
  // 1 once the scene is there.
  float Progress() const { return _state->Progress; }
  bool IsDone() const { return Progress() == 1; }
  // The scene arrives at the end of this frame, or as soon as it is ready.
  void AllowActivation() const { _state->IsHeld = false; }
  Routine Finished() const { return WaitFor(*this); }

 private:
  friend class SceneLoader;

  struct State {
    std::string Name;
    LoadMode Mode;
    bool IsHeld;
    float Progress;
  };

  explicit SceneLoad(State state) : _state(std::make_shared<State>(std::move(state))) {}
  static Routine WaitFor(SceneLoad load);

  std::shared_ptr<State> _state;
};

// Changes scenes, always at the end of a frame. An unknown name throws UnknownResource at once.
class SceneLoader : public Facility<SceneLoader> {
 public:
  // A single load replaces the active scene, and any earlier request that is not held. An
  // additive one adds its objects to the active scene, which keeps its name.
  static void Load(std::string_view name, LoadMode mode = LoadMode::Single);
  static SceneLoad LoadInBackground(std::string_view name, Activation activation);

  static const std::string& ActiveSceneName();

  // (from, to): after the old scene is destroyed, before the new one is built. The first scene is
  // no change.
  static Event<std::string, std::string>& OnActiveSceneChanged() { return Current()._onChanged; }
  // (name, mode): after the scene's OnCreate and OnEnable callbacks, before any OnStart.
  static Event<std::string, LoadMode>& OnSceneLoaded() { return Current()._onLoaded; }

  explicit SceneLoader(const Catalog& catalog) : _catalog(catalog) {}

  void LoadFirstScene(const std::string& name);
  // What the arriving scenes request in turn waits for the end of the next frame.
  void ApplyRequests();
  void DestroyEverything();

 private:
  static void Supersede(std::vector<SceneLoad>& loads);
  void Apply(const SceneLoad& load);
  void ReplaceActiveScene(const std::string& name);
  void Build(const std::string& name);

  const Catalog& _catalog;
  std::vector<SceneLoad> _requests;
  Event<std::string, std::string> _onChanged;
  Event<std::string, LoadMode> _onLoaded;
};

}  // namespace Kerbside
