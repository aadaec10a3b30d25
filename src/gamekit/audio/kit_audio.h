#pragma once

#include <functional>

#include "gamekit/audio/sfx_controller.h"
#include "gamekit/game_manager.h"

// The kit's screens reach the audio controller through these, which do nothing without one.
namespace Kerbside {

// WithAudio(&TRN_SFXController::SetMusicVolume, 0.5f)
void WithAudio(auto operation, const auto&... arguments) {
  if (GameManager::IsSFXControllerAvailable()) {
    std::invoke(operation, *TRN_SFXController::Instance, arguments...);
  }
}

inline void PlayEffect(SoundType effect) { WithAudio(&TRN_SFXController::PlaySingleSFX, effect); }

inline void PlayButtonSound() { PlayEffect(SoundType::ButtonPressed); }

inline void PlayMenuMusic() { WithAudio(&TRN_SFXController::PlayMusicLoop, SoundType::MenusMusic); }

}  // namespace Kerbside
