#pragma once

#include "gamekit/game_manager.h"
#include "gamekit/screens/fade_system.h"

namespace Kerbside {

inline void FadeToScene(Scenes target) { FadeSystem::Instance->LoadScene(EnumName(target)); }

// How every screen of the kit moves on.
inline void GoToScene(Scenes target, bool throughLoadingScreen) {
  if (throughLoadingScreen) GameManager::Instance().NextSceneToLoad = target;
  FadeToScene(throughLoadingScreen ? Scenes::LoadingScreen : target);
}

}  // namespace Kerbside
