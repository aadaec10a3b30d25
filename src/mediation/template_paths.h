#pragma once

#include <string>

#include "engine/core/format.h"
#include "shared/enums.h"

// Where the mediation kit looks for the templates that the game supplies.
namespace Kerbside {

// Its root carries a ZV_AdBreak.
constexpr const char* AdBreakTemplatePath = "QuorvikGames/Zelvora/AdBreak/Prefab/AdBreak";

inline std::string AdLoaderTemplatePath(Orientation orientation) {
  return Format("QuorvikGames/Zelvora/Loader/Prefabs/Loader ({0})", orientation);
}

}  // namespace Kerbside
