#pragma once

#include <cstdint>

#include "engine/core/enum_names.h"
#include "shared/namespace.h"

// Members count from 0, and both their numbers and their names travel to the backend and the ad
// services: add new ones at the end, and rename none.
namespace Kerbside::QuorvikGames::Shared {

// Where an ad is shown.
BOOST_DEFINE_FIXED_ENUM_CLASS(PlacementNames, int32_t, Default, MainMenu, LevelSelection,
                              PlayerSelection, LoadingScreen, PauseScreen, LevelComplete,
                              LevelFailed, ModeSelection, AppOpen, MediumRectangle, Banner,
                              FreeCoins, RevivePlayer, GameplayInterval, NativeOverlay)

BOOST_DEFINE_FIXED_ENUM_CLASS(Networks, int32_t, ADMOB, LEVELPLAY, YODO1MAS)

// The store that a build is for.
BOOST_DEFINE_FIXED_ENUM_CLASS(Platforms, int32_t, Google, Apple, Amazon, UDP)

BOOST_DEFINE_FIXED_ENUM_CLASS(Orientation, int32_t, Landscape, Portrait)

// Where remote tuning values come from: the backend's ad configuration, or the remote-config
// service.
BOOST_DEFINE_FIXED_ENUM_CLASS(RemoteNetworks, int32_t, VESTRA, FIREBASE)

BOOST_DEFINE_FIXED_ENUM_CLASS(Brands, int32_t, Brindlemoor, Cassenvale, Dulvarin, Eskerholt,
                              Fennaway, Gorsewick, Harrowmede, Isselmoor, Jorvendel, Kelvaran,
                              Lindqvale, Marrowdeep, Norvessa, Ostrevane)

BOOST_DEFINE_FIXED_ENUM_CLASS(ProjectCategory, int32_t, Action, Adventure, Arcade, Board, Card,
                              Casino, Casual, Education, Music, Puzzle, Racing, RolePlaying,
                              Simulation, Sports, Strategy, Trivia, Word)

}  // namespace Kerbside::QuorvikGames::Shared
