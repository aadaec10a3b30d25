#pragma once

#include "engine/scene/catalog.h"

namespace Kerbside {

constexpr const char* FirstSceneName = "SplashScreen";

// Every scene, template and settings asset of the game.
Catalog GameCatalog();

}  // namespace Kerbside
