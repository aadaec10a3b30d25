/*
 * Each load passes through CoverThen, which fades the cover in and starts the load once it is
 * opaque. OnSceneLoaded then lifts the cover and clears the pending name and operation. Initialize
 * must come first, since the fades work on the canvas group it finds.
 */
#include "gamekit/screens/fade_system.h"

#include "engine/scene/resource_library.h"
#include "gamekit/settings/trn_settings.h"

namespace Kerbside {

void FadeSystem::Initialize(SceneObject& parent) {
  if (fadeCanvasGroup) return;
  SceneObject& layer = ResourceLibrary::GetTemplate(TemplatePath).SpawnUnder(Object());
  layer.SetParent(parent);
  fadeCanvasGroup = layer.Find<CanvasGroup>();
  // The cover starts opaque, so the first scene is revealed by a fade. fadeSpeed has to be set
  // before Uncover, because FadeTo reads it.
  fadeCanvasGroup->SetOpacity(1);
  fadeSpeed = TRNSettings::GetFadeDuration();
  Uncover();
}

void FadeSystem::LoadScene(const std::string& sceneName) { Load(sceneName, LoadMode::Single); }

void FadeSystem::LoadSceneAdditive(const std::string& sceneName, float loadDuration) {
  LoadDuration = loadDuration;
  Load(sceneName, LoadMode::Additive);
}

void FadeSystem::Load(const std::string& sceneName, LoadMode mode) {
  if (!sceneName.empty()) _sceneName = sceneName;
  CoverThen([this, mode] { SceneLoader::Load(_sceneName, mode); });
}

void FadeSystem::LoadSceneAsync(SceneLoad operation) {
  // Kept in a member because activation waits for the cover to close, after this call has
  // returned.
  op = std::move(operation);
  CoverThen([this] { op->AllowActivation(); });
}

void FadeSystem::ToggleCanvasGroup(bool state) {
  fadeCanvasGroup->IsInteractable = state;
  fadeCanvasGroup->BlocksPointer = state;
}

// It listens only once it has asked for its scene, so that no other load is taken for that one.
void FadeSystem::CoverThen(std::function<void()> load) {
  if (!TRNSettings::EnableFadeTransition()) return load();
  ToggleCanvasGroup(true);
  SceneLoader::OnSceneLoaded().Remove(this, &FadeSystem::OnSceneLoaded);
  FadeTo(1, [this, load = std::move(load)] {
    // Listening starts before the load does, so even a load that finishes at once lifts the cover.
    SceneLoader::OnSceneLoaded().Add(this, &FadeSystem::OnSceneLoaded);
    load();
  });
}

void FadeSystem::OnSceneLoaded() {
  Uncover();
  SceneLoader::OnSceneLoaded().Remove(this, &FadeSystem::OnSceneLoaded);
  op.reset();
  _sceneName.clear();
}

void FadeSystem::Uncover() {
  FadeTo(0, [this] { ToggleCanvasGroup(false); });
}

// Left to complete, an earlier fade out would let pointers through the new cover.
void FadeSystem::FadeTo(float opacity, std::function<void()> then) {
  _fade.Stop();
  _fade = Tween::Fade(fadeCanvasGroup, opacity, fadeSpeed).InRealTime().OnComplete(this, then);
}

}  // namespace Kerbside
