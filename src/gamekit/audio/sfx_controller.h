#pragma once

#include <memory>

#include "engine/audio/mixer.h"
#include "engine/audio/sound_source.h"
#include "engine/scripting.h"
#include "gamekit/kit_enums.h"

namespace Kerbside {

// The kit's music and its short effects. The first one is kept for the run, and a later one
// destroys its object. A game may do without: see GameManager::IsSFXControllerAvailable.
class TRN_SFXController final : public Component {
 public:
  enum class FadeType { In, Out };

  // What SoundMixer must expose.
  static constexpr const char* MusicGain = "MusicVolume";
  static constexpr const char* EffectsGain = "SFXVolume";
  static constexpr const char* GeneralGain = "Volume";

  static inline Ref<TRN_SFXController> Instance;

  // The menu music is not started again while it is on.
  void PlayMusicLoop(SoundType audioType);
  void CrossFadeMusicLoop(SoundType audioType);
  // Both halves end at GamePlayVolume, after `timer` real seconds: Out from 1, and In from 0. Out
  // goes on to play `audio` and fade it in.
  Routine FadeSwitchAudio(float timer, FadeType fadeType, SharedClip audio);
  void PauseMusicLoop() { BGAudioSource->Pause(); }
  void ResumMusicLoop() { BGAudioSource->Resume(); }
  void StopMusicLoop();
  bool IsMusicPlaying() const { return BGAudioSource->IsPlaying(); }

  // Cuts off the effect before it. For a type that is no effect, that one is played again.
  void PlaySingleSFX(SoundType audioType);

  // Linear, from 0 to 1.
  void SetMusicVolume(float volume);
  void SetSFXVolume(float volume);
  // Those of the saved record.
  void LoadDefaultVolumes();
  void Initialize() { LoadDefaultVolumes(); }

  // Set by the scene. A missing clip is silence.
  float SoundFadeDuration = 0.5f;
  SharedClip SplashScreen;
  SharedClip LevelComplete;
  SharedClip LevelFailed;
  SharedClip CountDown;
  SharedClip ButtonPress;
  SharedClip VirtualItemPurchase;
  SharedClip CurrencyItemPurchase;
  SharedClip MenusMusic;
  SharedClip GamePlayMusic;
  float MenusMusicVolume = 1;
  float GamePlayVolume = 1;
  Ref<SoundSource> BGAudioSource;
  Ref<SoundSource> SFXAudioSource;
  std::shared_ptr<Mixer> SoundMixer;

  // The menu music is on.
  bool Initialized = false;

 private:
  void OnCreate() override;

  void PlayMusic(SharedClip clip);
  void SetEffectsVolume(float volume);
};

}  // namespace Kerbside
