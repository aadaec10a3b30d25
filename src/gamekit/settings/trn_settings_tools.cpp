// What the editor and build tools ask of the kit's settings.

#include "engine/core/format.h"
#include "gamekit/settings/trn_settings.h"

namespace Kerbside::QuorvikGames::Tarnwick::Settings {
namespace {

// Both bounds are inclusive: lengths 35 and 55 pass, 34 and 56 do not.
constexpr size_t ShortestSignature = 35;
constexpr size_t LongestSignature = 55;

// {0} is the platform. Null when nothing is missing.
const char* FindGap(const ProjectInfo& info) {
  // The order of the tests decides the message, since just the first gap is reported. The texts
  // are literals, so the pointer stays valid.
  if (info.ProjectName.empty()) {
    return "Project name is empty. You must enter project name for {0} in TRN Settings.";
  }
  if (info.Version.empty()) {
    return "Project version is empty. You must enter project version for {0} in TRN Settings.";
  }
  // The four-argument constructor of ProjectInfo leaves 0 here and an empty version, so such a
  // record fails on the version first and on this once the version is filled in.
  if (info.BuildCode == 0) {
    return "Project build code is 0. You must enter a valid build code for {0} in TRN Settings.";
  }
  return nullptr;
}

// The project record is checked in the middle: after the project id, before the Apple id and the
// placements.
const char* FindProductionGap(const TRNSettings& asset) {
  if (asset.ProjectID == -1) {
    return "There is no Id associated with this project. You must create this project first from "
           "TRN Settings.";
  }
  if (const char* gap = FindGap(TRNSettings::GetProjectInfo())) return gap;
  if (asset.AppleID.empty()) {
    return "Project apple id is empty. You must enter a valid apple id in TRN Settings.";
  }
  if (asset.AdPlacement.empty()) {
    return "There are no Ad Placements defined. Please create ad placements first in TRN Settings.";
  }
  return nullptr;
}

}  // namespace

bool TRNSettings::ValidateSignature(std::string_view signature, std::string& errorMessage) {
  const size_t length = Instance().UserSignature.size();
  if (signature.empty()) {
    errorMessage = "Please provide your user signature !";
  } else if (length < ShortestSignature || length > LongestSignature) {
    errorMessage = "Please provide a valid user signature !";
  } else {
    // The text doubles as the result, so a message left over from an earlier call has to go, or
    // this one would fail too.
    errorMessage.clear();
  }
  return errorMessage.empty();
}

std::pair<bool, std::string> TRNSettings::BuildPrechecks() {
  const char* gap = nullptr;
  // The stage picks the depth of the check: production asks for everything in FindProductionGap,
  // testing for a complete project record alone.
  if (GetProjectStage() == Stage::PRODUCTION) gap = FindProductionGap(Instance());
  if (GetProjectStage() == Stage::TESTING) gap = FindGap(GetProjectInfo());
  // The gap is still a format string at this point; here {0} becomes the platform.
  return {!gap, gap ? Format(gap, GetPlatform()) : ""};
}

void TRNSettings::CopyGoogleSettingstoOthers() {
  TRNSettings& asset = Instance();
  const std::optional<ProjectInfo>& google = asset.ProjectData_Google;
  std::optional<ProjectInfo>* record = asset.RecordOf(asset.Platform);
  // Nothing to copy, nowhere to put it, or Google is the current platform. In that last case
  // emplace would destroy the record while its own strings were still to be read.
  if (!google || !record || record == &google) return;
  // Only the current platform's record is replaced. Its version becomes empty and its build code
  // 0, so BuildPrechecks refuses the platform until both are entered.
  record->emplace(google->ProjectName, google->Brand, google->Category, google->BundleIdentifier);
}

void TRNSettings::ResetAllSettings() {
  TRNSettings& asset = Instance();
  ForEachEnumMember<Platforms>([&](Platforms platform, std::string_view) {
    // Dereferenced without a test, which holds as long as RecordOf has a case for each member of
    // Platforms. Add a new platform there first.
    asset.RecordOf(platform)->emplace("", Brands::Brindlemoor, ProjectCategory::Action, "");
  });
  // Besides the records, these two are all that is cleared: signature, project id, links, switches
  // and placements stay.
  asset.PublicKey.clear();
  asset.AppleID.clear();
}

}  // namespace Kerbside::QuorvikGames::Tarnwick::Settings
