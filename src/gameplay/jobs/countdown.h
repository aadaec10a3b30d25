#pragma once

#include "engine/core/format.h"
#include "gamekit/game_manager.h"

namespace Kerbside::LM {

inline std::string ClockText(int minutes, int seconds) {
  return Format("{0:00}:{1:00}", minutes, seconds);
}

// A pause only slows the game, and no countdown should run behind its screen.
inline bool IsGamePaused() {
  return GameManager::Instance().CurrentGameState == GameState::GamePaused;
}

}  // namespace Kerbside::LM
