/*
 * Makes a project record with one enabled placement for each member of PlacementNames, so a new
 * member needs no change here.
 */
#pragma once

#include "shared/backend_records.h"
#include "shared/enums.h"

namespace Kerbside {

// A project record that allows every ad at every placement.
inline Project OpenProject() {
  // AdPlacements gets an empty vector first, because the loop pushes through it.
  Project project{.ProjectConfig = ProjectConfig{.IsShowAdsEnabled = true,
                                                 .IsShowCrossPromoEnabled = true,
                                                 .IsLogsEnabled = true},
                  .AdPlacements = std::vector<AdPlacement>()};
  ForEachEnumMember<PlacementNames>([&](PlacementNames, std::string_view name) {
    project.AdPlacements->push_back({.IsEnabled = true, .PlacementName = std::string(name)});
  });
  return project;
}

}  // namespace Kerbside
