/*
 * One coroutine carries the work: it sends the query, has the answer parsed into `project`, copies
 * that into the two settings classes and hands its parts to mediation. A failed attempt books the
 * next one and still goes on to StartMediation, so Initialize is called after each attempt, with
 * an empty record until a fetch succeeds. The end of the start-up ad comes back here as an event
 * and is passed on as OnInitComplete.
 */
#include "gamekit/initializer.h"

#include "engine/core/application.h"
#include "engine/core/utf8.h"
#include "engine/io/json.h"
#include "engine/io/web_request.h"
#include "gamekit/settings/trn_settings.h"
#include "mediation/events/zelvora_events.h"
#include "mediation/settings/zv_settings.h"
#include "mediation/zelvora.h"
#include "shared/kit_log.h"
#include "shared/project_request.h"

namespace Kerbside {
namespace {

constexpr int UnassignedProject = -1;
// Both subscribing and unsubscribing walk this list, so an event added here is covered by both.
constexpr auto AppOpenEndings =
    std::array{&ZelvoraEvents::OnAppOpenShowFailed, &ZelvoraEvents::OnAppOpenLoadFailed,
               &ZelvoraEvents::OnAppOpenClosed};

// The body is quoted just for a status of 400 or above. A transfer that breaks off after status
// 200 logs its error text alone.
void LogFailure(const WebRequest& request) {
  constexpr size_t LongestQuote = 1000;
  constexpr int FirstErrorStatus = 400;
  // Any other body is the beginning of a record, with its keys.
  const std::string& body = request.Body();
  if (request.Status() < FirstErrorStatus || body.empty()) {
    return TRNLog::Warning("Project record could not be fetched. {0}", request.ErrorText());
  }
  try {
    TRNLog::Error("{0}", CutAtCharacter(ErrorResponse::Parse(body).detail, LongestQuote));
  } catch (const JsonError&) {
    TRNLog::Error("Failed to parse error response: {0}", CutAtCharacter(body, LongestQuote));
  }
}

// Logs `complaint` when there is nothing in the list.
template <class T>
bool HasEntries(const std::optional<std::vector<T>>& list, std::string_view complaint) {
  // A list that is missing and one that is empty count the same. The complaint's {0} and {1}
  // become the project id and the platform.
  if (list && !list->empty()) return true;
  TRNLog::Error(complaint, TRNSettings::GetProjectID(), TRNSettings::GetPlatform());
  return false;
}

void OverridePlacements(const std::vector<AdPlacement>& fetched) {
  TRNLog::Info("Overriding Ad placements.");
  std::vector<AdPlacements> placements;
  for (const AdPlacement& placement : fetched) {
    // A name that is not in PlacementNames becomes MainMenu, so each fetched entry keeps its place
    // in the list.
    placements.push_back({.Use = placement.IsEnabled,
                          .PlacementName = EnumFromName<PlacementNames>(placement.PlacementName)
                                               .value_or(PlacementNames::MainMenu)});
  }
  TRNSettings::OverridePlacements(std::move(placements));
}

}  // namespace

void TRN_Initializer::OnStart() {
  TRNSettings::OverrideSharedData();
  Run(GetProjectData(0));
}

Routine TRN_Initializer::GetProjectData(float delay) {
  co_await WaitRealSeconds(delay);
  // Without an id there is nothing to ask for: the routine ends with no retry and no start of
  // mediation.
  if (TRNSettings::GetProjectID() == UnassignedProject) {
    TRNLog::Error("Project Id hasn't been assigned. Please sync this project !");
    co_return;
  }

  const WebRequest request(ProjectQuery(TRNSettings::GetProjectID(), TRNSettings::GetPlatform(),
                                        Application::Version, TRNSettings::GetSignature()));
  co_await request.Finished();
  if (ReadProject(request)) {
    ApplyProject();
  } else {
    // The new routine does its own waiting, so this one goes straight on to StartMediation.
    Run(GetProjectData(RetrySeconds));
  }
  StartMediation();
}

bool TRN_Initializer::ReadProject(const WebRequest& request) {
  if (request.Result() != WebResult::Success) {
    LogFailure(request);
    return false;
  }
  try {
    // Parse throws before the assignment, so a malformed answer leaves `project` as it was.
    project = Project::Parse(request.Body());
    return true;
  } catch (const JsonError& error) {
    TRNLog::Error("Failed to parse project record: {0}", error.what());
    return false;
  }
}

void TRN_Initializer::ApplyProject() const {
  ZVSettings::SetProjectData(project);
  TRNLog::Info("Project record fetched from server for Project ID: {0} - Platform: {1}",
               TRNSettings::GetProjectID(), TRNSettings::GetPlatform());
  if (const std::optional<ProjectConfig>& config = project.ProjectConfig) {
    TRNSettings::OverrideProjectSettings(config->IsTestAdsEnabled, config->IsShowAdsEnabled,
                                         config->IsShowCrossPromoEnabled, config->IsLogsEnabled);
  }
  if (HasEntries(project.AdPlacements,
                 "No ad placements found for project id: {0} and platform: {1}")) {
    OverridePlacements(*project.AdPlacements);
  }
  // These two calls are just for the log. StartMediation hands both lists on as they are, even
  // when empty.
  HasEntries(project.AdConfigs, "No ad configs found for project id: {0} and platform: {1}");
  HasEntries(project.CampaignsData, "No campaigns found for project id: {0} and platform: {1}");
}

void TRN_Initializer::StartMediation() {
  // Subscribing comes before Initialize, so that an ending raised during that call is heard. The
  // flag stays set after the listeners are gone, so a retry does not add them again.
  if (!std::exchange(_hasSubscribed, true)) {
    for (auto* ending : AppOpenEndings) ending->Add(this, &TRN_Initializer::OnAppOpenEventReceived);
  }
  Zelvora::Instance()->Initialize(project.ProjectConfig, project.AdConfigs, project.CampaignsData);
}

void TRN_Initializer::OnAppOpenEventReceived() {
  // The first ending removes the listener from all three events: a failed load followed by a later
  // close raises OnInitComplete once.
  for (auto* ending : AppOpenEndings)
    ending->Remove(this, &TRN_Initializer::OnAppOpenEventReceived);
  TRNLog::Info("App Open Event Received. Overriding Splash screen load time.");
  OnInitComplete.Raise();
}

}  // namespace Kerbside
