/*
 * Fetches the remote tuning values as a chain of callbacks, in which each step starts the next
 * only if it succeeded. The current values go in as defaults, then come the fetch, the activation
 * and the reading of one JSON text. That text replaces the shared data only after it has been
 * parsed and validated.
 */
#include "integrations/analytics/remote_config_fetch.h"

#include "engine/io/json_records.h"
#include "mediation/settings/remote_config.h"
#include "shared/kit_log.h"

namespace Kerbside {
namespace {

using Outcome = TaskResult::Outcome;

constexpr const char* RemoteDataKey = "remote_data";
// Within this age the service may answer from its cache instead of the network.
constexpr std::chrono::hours CacheLifetime{1};

void ReportFault(const char* headline, const TaskResult& task) {
  ZVLog::Warning(headline);
  ZVLog::Warning(task.Fault.empty() ? "Unknown error" : task.Fault);
}

void Store(const std::string& text) {
  try {
    const Json json = Json::Parse(text);
    if (json.IsNull()) return ZVLog::Warning("Failed to parse remote data: result was null.");
    RemoteData data = RemoteData::FromJson(json, LetterCase::Exact);
    data.Validate();
    // The last step, so an exception from parsing, conversion or validation leaves the old data
    // whole.
    ZV_RemoteConfig::Instance()->Data = data;
  } catch (const std::exception& exception) {
    ZVLog::Warning("Failed to parse remote data JSON: {0}", exception.what());
  }
}

}  // namespace

// With the current values as the default, a key that the service lacks changes nothing.
void RemoteConfigFetch::InitializeFirebaseRemoteConfig() {
  ZVLog::Info("Setting default values for Firebase remote config");
  // The fetch is started by the callback, once the defaults are set.
  RemoteConfigService::Get().SetDefaults(
      {{RemoteDataKey, WriteRecord(ZV_RemoteConfig::Current()).ToText()}},
      {this, &RemoteConfigFetch::FetchDataAsync});
}

void RemoteConfigFetch::FetchDataAsync() {
  ZVLog::Info("Fetching Firebase remote config data...");
  RemoteConfigService::Get().Fetch(CacheLifetime, {this, &RemoteConfigFetch::FetchComplete});
}

void RemoteConfigFetch::FetchComplete(const TaskResult& fetchTask) {
  if (fetchTask.Ending == Outcome::Faulted)
    return ReportFault("Fetch encountered an error.", fetchTask);
  if (fetchTask.Ending == Outcome::Cancelled) return ZVLog::Warning("Fetch was canceled.");

  RemoteConfigService& service = RemoteConfigService::Get();
  // A task that ran to its end doesn't prove that the fetch worked, so the service's own status is
  // checked too.
  if (service.LastFetchStatus() != FetchStatus::Success) {
    return ZVLog::Warning("{0} was unsuccessful\n{1}: {2}", "FetchComplete", "LastFetchStatus",
                          service.LastFetchStatus());
  }
  service.Activate({this, &RemoteConfigFetch::OnActivated});
}

void RemoteConfigFetch::OnActivated(const TaskResult& activation) {
  if (activation.Ending == Outcome::Faulted) {
    return ReportFault("ActivateAsync encountered an error.", activation);
  }
  // Any other ending, such as a cancelled activation, stops here and keeps the current values.
  if (activation.Ending != Outcome::Completed) return;

  ZVLog::Info("Remote data loaded and ready for use");
  const std::string text = RemoteConfigService::Get().GetText(RemoteDataKey);
  if (text.empty()) return ZVLog::Warning("Remote data is empty or null.");
  Store(text);
}

}  // namespace Kerbside
