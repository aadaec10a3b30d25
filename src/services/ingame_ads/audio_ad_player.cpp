#include "services/ingame_ads/audio_ad_player.h"

#include <cmath>
#include <utility>

#include "engine/audio/synthesiser.h"
#include "engine/core/clock.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/ui_builder.h"

namespace Kerbside {
namespace {

constexpr double Beat = 0.46;  // seconds
constexpr int Beats = 13;
constexpr float BarHeight = 22;  // canvas units, at the loudest
// Just under a standard banner at the top middle, which is 50 canvas units tall: the game's own
// panels and hints leave that strip free.
constexpr float BadgeTop = 56;  // canvas units

void AddNote(Synthesiser& jingle, double beat, double beats, float pitch, float gain) {
  jingle.Add({.Shape = Wave::Triangle,
              .Start = beat * Beat,
              .Seconds = beats * Beat,
              .Frequency = NoteFrequency(pitch),
              .Gain = gain,
              .HalfLife = 0.22f,
              .Release = 0.12f});
  jingle.Add({.Start = beat * Beat,
              .Seconds = beats * Beat,
              .Frequency = NoteFrequency(pitch + 12),
              .Gain = gain * 0.25f,
              .HalfLife = 0.12f});
}

}  // namespace

// The motif twice, the second time a fourth lower, over a soft bass, and a chord to close.
SharedClip AudioAdPlayer::MakeJingle(const InGameAdvertiser& advertiser) {
  Synthesiser jingle(Beats * Beat);
  const float root = advertiser.Motif.front();
  for (size_t i = 0; i < advertiser.Motif.size(); ++i) {
    const auto beat = static_cast<double>(i);
    AddNote(jingle, beat, 0.9, advertiser.Motif[i], 0.5f);
    AddNote(jingle, beat + 6, 0.9, advertiser.Motif[i] - 5, 0.42f);
  }
  for (int beat = 0; beat < 12; beat += 2) {
    jingle.Add({.Start = beat * Beat,
                .Seconds = 1.8 * Beat,
                .Frequency = NoteFrequency(root - 24 + (beat >= 6 ? -5 : 0)),
                .Gain = 0.45f,
                .HalfLife = 0.5f,
                .Release = 0.1f,
                .LowPass = 400});
  }
  for (const float interval : {0.0f, 4.0f, 7.0f, 12.0f}) {
    jingle.Add({.Start = 11 * Beat,
                .Seconds = 2 * Beat,
                .Frequency = NoteFrequency(root + interval),
                .Gain = 0.3f,
                .Attack = 0.02f,
                .Release = 0.5f});
  }
  return jingle.Echo(Beat / 2, 0.25f).Finish(0.6f);
}

const SharedClip& AudioAdPlayer::JingleOf(const InGameAdvertiser& advertiser) {
  SharedClip& jingle = _jingles[&advertiser];
  if (!jingle) jingle = MakeJingle(advertiser);
  return jingle;
}

void AudioAdPlayer::OnCreate() {
  _sound = Object().Add<SoundSource>();
  _sound->Volume = Volume;
  BuildBadge();
  SceneLoader::OnActiveSceneChanged().Add(this, &AudioAdPlayer::OnSceneChanged);
}

void AudioAdPlayer::OnDestroy() {
  SceneLoader::OnActiveSceneChanged().Remove(this, &AudioAdPlayer::OnSceneChanged);
}

// A jingle belongs to the scene that it began in: it is not heard through a loading screen, and
// what is cut short is not counted.
void AudioAdPlayer::OnSceneChanged(const std::string& /*from*/, const std::string& /*to*/) {
  if (!IsPlaying()) return;
  _onPlayedThrough = nullptr;
  _sound->Stop();
  _badge->SetActive(false);
}

void AudioAdPlayer::BuildBadge() {
  SceneObject& screen = Object().AddChild("AudioAdBadge");
  // No raycaster: the badge never takes a press from the game.
  screen.Add<Canvas>(ScreenOrder::AdViews);
  const Built<Image> panel = UiBuilder(screen)
                                 .AddBox("Panel", WithOpacity(Theme::Panel, 0.88f), 22)
                                 .At(Anchor::Top, {0, -BadgeTop}, {304, 44});
  panel->BorderWidth = 1;
  panel->BorderColor = Theme::Edge;
  for (int i = 0; i < 3; ++i) {
    _bars.push_back(panel.AddBox("Bar", Theme::Accent, 2)
                        .At(Anchor::Left, {18 + 9 * static_cast<float>(i), 0}, {5, BarHeight})
                        .Object()
                        .Find<UiRect>());
  }
  const Built<Image> pill =
      panel.AddBox("Badge", Theme::Accent, 12).At(Anchor::Left, {52, 0}, {74, 24});
  pill.AddLabel("Text", "Test ad", {.Size = 15, .Weight = FontWeight::Bold}, Theme::InkOnAccent);
  _advertiser =
      panel
          .AddLabel("Advertiser", "", Theme::Aligned(Theme::Caption, Anchor::Left), Theme::MutedInk)
          .At(Anchor::Left, {136, 0}, {156, 30});
  _badge = screen;
  screen.SetActive(false);
}

void AudioAdPlayer::Play(const InGameAdvertiser& advertiser,
                         std::function<void()> onPlayedThrough) {
  _sound->Clip = JingleOf(advertiser);
  _sound->Play();
  if (!_sound->IsPlaying()) return;
  _advertiser->SetText(advertiser.Name);
  _badge->SetActive(true);
  _onPlayedThrough = std::move(onPlayedThrough);
}

// The source lets the jingle go once it has been heard to its end; while all sound is paused, the
// jingle's time stands still. The bars dance while it plays.
void AudioAdPlayer::OnFrame() {
  if (!IsPlaying()) return;
  if (!_sound->IsPlaying()) {
    _badge->SetActive(false);
    if (const std::function<void()> onPlayedThrough = std::exchange(_onPlayedThrough, nullptr))
      onPlayedThrough();
    return;
  }
  const double now = Clock::RealNow();
  for (size_t i = 0; i < _bars.size(); ++i) {
    const double swing = std::abs(std::sin(now * (7.0 + 2.3 * static_cast<double>(i)) + 1.7 * i));
    _bars[i]->Size.y = BarHeight * static_cast<float>(0.3 + 0.7 * swing);
  }
}

}  // namespace Kerbside
