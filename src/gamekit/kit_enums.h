#pragma once

#include <cstdint>

#include "engine/core/enum_names.h"
#include "gamekit/namespace.h"

namespace Kerbside::QuorvikInteractive::Tarnwick::Generic {

// A member's name is its scene's name.
BOOST_DEFINE_FIXED_ENUM_CLASS(Scenes, int32_t, SplashScreen, LoadingScreen, MainMenu,
                              LevelSelection, PlayerSelection, GamePlay)

BOOST_DEFINE_FIXED_ENUM_CLASS(GameMode, int32_t, LevelMode, SurvivalMode, SandboxMode)

BOOST_DEFINE_FIXED_ENUM_CLASS(GameState, int32_t, None, GamePaused, GameResumed, GameWin, GameLoose)

BOOST_DEFINE_FIXED_ENUM_CLASS(CurrencyTypes, int32_t, Coins, Gems, Cash)

// How a priced character or item is unlocked.
BOOST_DEFINE_FIXED_ENUM_CLASS(ItemPurchaseTypes, int32_t, None, LevelBased, VirtualItem,
                              CurrencyItem, VirtualOrCurrencyItem)

BOOST_DEFINE_FIXED_ENUM_CLASS(SoundType, int32_t, GameSplash, MenusMusic, GamePlayMusic,
                              LevelComplete, LevelFailed, ButtonPressed, CountDown,
                              VirtualItemPurchased, CurrencyItemPurchase)

}  // namespace Kerbside::QuorvikInteractive::Tarnwick::Generic
