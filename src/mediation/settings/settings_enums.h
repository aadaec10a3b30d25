#pragma once

#include <cstdint>

#include "engine/core/enum_names.h"
#include "mediation/namespace.h"

// The first three count from 1, and hold whatever number the backend sends, member or not.
namespace Kerbside::QuorvikGames::Zelvora {

enum class BannerSizes : int32_t { LARGE = 1, RECTANGLE, BANNER, SMART };
BOOST_DESCRIBE_ENUM(BannerSizes, LARGE, RECTANGLE, BANNER, SMART)

enum class BannerPositions : int32_t { TOP = 1, BOTTOM };
BOOST_DESCRIBE_ENUM(BannerPositions, TOP, BOTTOM)

enum class MRECPositions : int32_t {
  TOP = 1,
  BOTTOM,
  TOPLEFT,
  TOPRIGHT,
  BOTTOMLEFT,
  BOTTOMRIGHT,
  CENTER,
};
BOOST_DESCRIBE_ENUM(MRECPositions, TOP, BOTTOM, TOPLEFT, TOPRIGHT, BOTTOMLEFT, BOTTOMRIGHT, CENTER)

BOOST_DEFINE_FIXED_ENUM_CLASS(MediationSDK, int32_t, None, LevelPlay, Yodo1Mas)

}  // namespace Kerbside::QuorvikGames::Zelvora
