/*
 * Plain records of which parts of a project are synchronised, by platform and kind, described to
 * Boost so that JSON can be read into them by member name. ProjectMeta gathers both sorts of
 * entry, and SharedUtils::IsSynced searches one list or the other.
 */
#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "shared/namespace.h"

// What the kits' editor tools note about synchronising a project with the backend.
namespace Kerbside::QuorvikGames::Shared {

struct ProjectComplete {
  std::string Platform;
  std::string SyncType;  // a SharedUtils::SyncTypes member name
  bool IsSynced = false;
};
BOOST_DESCRIBE_STRUCT(ProjectComplete, (), (Platform, SyncType, IsSynced))

struct AdComplete {
  std::string Platform;
  std::string SyncType;
  bool IsSynced = false;
  int SyncCounter = 0;
  std::vector<std::string> FileName;
};
BOOST_DESCRIBE_STRUCT(AdComplete, (), (Platform, SyncType, IsSynced, SyncCounter, FileName))

struct ProjectMeta {
  ProjectMeta() = default;
  // Lists left out here are present but empty, while a default-made record has none.
  ProjectMeta(int projectId, std::string projectVersion,
              std::vector<ProjectComplete> checkList = {}, std::vector<AdComplete> adCompleted = {})
      : ProjectId(projectId),
        ProjectVersion(std::move(projectVersion)),
        CheckList(std::move(checkList)),
        AdCompleted(std::move(adCompleted)) {}

  int ProjectId = 0;
  std::string ProjectVersion;
  // Both lists must be present for IsSynced to say true, even though it searches just one of them.
  std::optional<std::vector<ProjectComplete>> CheckList;
  std::optional<std::vector<AdComplete>> AdCompleted;
};
BOOST_DESCRIBE_STRUCT(ProjectMeta, (), (ProjectId, ProjectVersion, CheckList, AdCompleted))

}  // namespace Kerbside::QuorvikGames::Shared
