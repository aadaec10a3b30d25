/*
 * Lists where each level starts, as a name and an address in the city. The level selection makes a
 * button for each entry and the gameplay scene turns each into a level, both in the order given
 * here.
 */
#pragma once

#include <array>

#include "content/city/city_plan.h"

namespace Kerbside {

// A level is named after the street that it starts in. Its job is whichever comes next.
struct LevelPlan {
  const char* Name;
  Address Start;
};

// The index ties a button to its level, so a new order changes both. The size must match the list:
// missing entries would have a null name.
inline constexpr std::array<LevelPlan, 10> LevelPlans{{{"Garage Lane", {3, 1, Side::South}},
                                                       {"Canal Street", {0, 2, Side::West}},
                                                       {"Market Row", {3, 2, Side::West}},
                                                       {"Foundry Road", {4, 0, Side::North}},
                                                       {"Park Terrace", {0, 3, Side::East}},
                                                       {"Station Road", {3, 4, Side::West}},
                                                       {"Harbour Way", {3, 0, Side::South}},
                                                       {"Tower Hill", {5, 3, Side::West}},
                                                       {"Mill Yard", {4, 1, Side::South}},
                                                       {"Crown Avenue", {4, 4, Side::South}}}};
// Kept out of the list, so that it gets no button among the levels.
constexpr LevelPlan SurvivalPlan{"Survival", {2, 2, Side::North}};

constexpr const char* PlayerName = "The Driver";

}  // namespace Kerbside
