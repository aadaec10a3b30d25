/*
 * Plays music on one sound source and short effects on another. Music starts at once through
 * PlayMusicLoop or after a fade through CrossFadeMusicLoop, whose routine runs over many frames.
 * The player's music volume is a gain of the mixer, apart from the source's volume that the fades
 * move.
 */
#include "gamekit/audio/sfx_controller.h"

#include <algorithm>
#include <cmath>

#include "gamekit/save/save_data.h"

namespace Kerbside {
namespace {

// Members rather than clips, so that a clip is looked up when it is played and the scene may set
// it at any time before.
constexpr std::pair<SoundType, SharedClip TRN_SFXController::*> Effects[] = {
    {SoundType::GameSplash, &TRN_SFXController::SplashScreen},
    {SoundType::LevelComplete, &TRN_SFXController::LevelComplete},
    {SoundType::LevelFailed, &TRN_SFXController::LevelFailed},
    {SoundType::ButtonPressed, &TRN_SFXController::ButtonPress},
    {SoundType::CountDown, &TRN_SFXController::CountDown},
    {SoundType::VirtualItemPurchased, &TRN_SFXController::VirtualItemPurchase},
    {SoundType::CurrencyItemPurchase, &TRN_SFXController::CurrencyItemPurchase},
};

}  // namespace

void TRN_SFXController::OnCreate() {
  if (Instance) return DestroyImmediate(Object());
  Instance = this;
  Object().KeepAcrossScenes();
}

void TRN_SFXController::PlayMusicLoop(SoundType audioType) {
  if (audioType == SoundType::GamePlayMusic) {
    PlayMusic(GamePlayMusic);
  } else if (audioType == SoundType::MenusMusic && !std::exchange(Initialized, true)) {
    BGAudioSource->Volume = MenusMusicVolume;
    PlayMusic(MenusMusic);
  }
}

void TRN_SFXController::CrossFadeMusicLoop(SoundType audioType) {
  // Stays empty for any other type, so the music then fades over to silence.
  SharedClip clip;
  if (audioType == SoundType::GamePlayMusic) {
    clip = GamePlayMusic;
    Initialized = false;
  } else if (audioType == SoundType::MenusMusic) {
    clip = MenusMusic;
  }
  Run(FadeSwitchAudio(SoundFadeDuration, FadeType::Out, clip));
}

Routine TRN_SFXController::FadeSwitchAudio(float timer, FadeType fadeType, SharedClip audio) {
  const float start = fadeType == FadeType::In ? 0 : 1;
  for (float done = 0; done <= 1;) {
    // With a timer of 0.5, a frame of 0.125 s adds 0.25. Fading out towards a GamePlayVolume of
    // 0.5, the first step sets 0.875. A timer of 0 or less jumps to the end in one step.
    done = timer > 0 ? done + Clock::RealDelta() / timer : INFINITY;
    BGAudioSource->Volume = std::lerp(start, GamePlayVolume, std::min(done, 1.0f));
    co_await WaitNextFrame();
  }
  // Fading in is the last half; without this return the routine would start itself over and over.
  if (fadeType == FadeType::In) co_return;
  PlayMusic(audio);
  Run(FadeSwitchAudio(SoundFadeDuration, FadeType::In, audio));
}

void TRN_SFXController::PlayMusic(SharedClip clip) {
  BGAudioSource->Clip = std::move(clip);
  BGAudioSource->Play();
}

void TRN_SFXController::StopMusicLoop() {
  Initialized = false;
  BGAudioSource->Stop();
}

void TRN_SFXController::PlaySingleSFX(SoundType audioType) {
  for (const auto& [type, clip] : Effects) {
    if (type == audioType) SFXAudioSource->Clip = this->*clip;
  }
  SFXAudioSource->Play();
}

// The source's own volume belongs to the fades. Set here as well, the music would be quieter until
// the next one than the player has chosen.
void TRN_SFXController::SetMusicVolume(float volume) { SoundMixer->SetGain(MusicGain, volume); }

void TRN_SFXController::SetSFXVolume(float volume) {
  SetEffectsVolume(volume);
  SoundMixer->SetGain(GeneralGain, volume);
}

void TRN_SFXController::SetEffectsVolume(float volume) {
  SFXAudioSource->Volume = volume;
  SoundMixer->SetGain(EffectsGain, volume);
}

void TRN_SFXController::LoadDefaultVolumes() {
  // Needs SoundMixer and SFXAudioSource in place. GeneralGain is left as it is, unlike in
  // SetSFXVolume.
  SetMusicVolume(SaveData::Instance().MusicVolume);
  SetEffectsVolume(SaveData::Instance().SFXVolume);
}

}  // namespace Kerbside
