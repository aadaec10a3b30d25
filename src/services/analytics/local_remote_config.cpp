/*
 * Plays the part of a remote configuration with three maps: Fetch fills _fetched, Activate copies
 * it to _active, and GetText looks in _active before _defaults. Fetch prefers a fresh cache file
 * and otherwise reads the settings asset and writes the cache anew. The outcomes reach the caller
 * through AnswerLater.
 */
#include "services/analytics/local_remote_config.h"

#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/io/files.h"
#include "engine/io/folders.h"
#include "engine/io/web.h"
#include "engine/scene/resource_library.h"

namespace Kerbside {
namespace {

using Values = RemoteConfigService::Values;

std::filesystem::path CachePath() { return Folders::Data() / "RemoteConfigCache.json"; }

int64_t SecondsSinceEpoch() { return std::chrono::system_clock::to_time_t(Clock::WallNow()); }

TaskResult Faulted(std::string fault) { return {TaskResult::Outcome::Faulted, std::move(fault)}; }

Values ValuesOf(const Json& object) {
  Values values;
  for (const auto& [key, value] : object.Members()) {
    // Text is taken bare, since ToText would give it as JSON with its quotes.
    values[key] = value.Kind() == JsonKind::String ? value.AsText() : value.ToText();
  }
  return values;
}

// A cache that is missing, damaged or from the future is as good as an old one.
std::optional<Values> ReadFreshCache(std::chrono::seconds lifetime) {
  try {
    const Json cache = ReadJsonFile(CachePath());
    const int64_t fetchedAt = cache.Find("FetchedAt").value_or(Json()).AsInteger();
    const int64_t now = SecondsSinceEpoch();
    // With a lifetime of 3600 and a present time of 10000, a fetch at 6401 is fresh and one at
    // 6400 is not. A lifetime of 0 therefore never uses the cache.
    if (fetchedAt > now || fetchedAt <= now - lifetime.count()) return std::nullopt;
    return ValuesOf(cache.Find("Values").value_or(Json()));
  } catch (const std::runtime_error&) {
    return std::nullopt;
  }
}

void WriteCache(const Json& values) {
  try {
    ReplaceFile(CachePath(),
                Json::Object({{"FetchedAt", SecondsSinceEpoch()}, {"Values", values}}).ToText());
  } catch (const FileError& error) {
    // The values are already in _fetched, so a failed write costs only the cache and the fetch
    // still succeeds.
    Log::Warning(Format("The remote values cannot be cached. {0}", error.what()));
  }
}

}  // namespace

void LocalRemoteConfig::SetDefaults(Values defaults, Continuation then) {
  _defaults = std::move(defaults);
  AnswerLater(Conduct::Sound, 0, [then](bool) { then(TaskResult()); });
}

void LocalRemoteConfig::Fetch(std::chrono::seconds cacheLifetime, Continuation then) {
  AnswerLater(Fetches, 0, [=, this](bool mayDoItsJob) {
    // Set first, so that every early way out of FetchNow leaves Failure behind. When the job may
    // not be done the result still says Completed, and only LastFetchStatus tells the difference.
    _lastFetchStatus = FetchStatus::Failure;
    then(mayDoItsJob ? FetchNow(cacheLifetime) : TaskResult());  // as when it is throttled
  });
}

TaskResult LocalRemoteConfig::FetchNow(std::chrono::seconds cacheLifetime) {
  if (std::optional<Values> cached = ReadFreshCache(cacheLifetime)) {
    _fetched = std::move(*cached);
  } else if (!Web::IsReachable()) {
    return Faulted("There is no connection.");
  } else {
    try {
      // If the asset is not found, the fetch succeeds with no values, and the defaults apply once
      // that is activated.
      const Json source = ResourceLibrary::FindSettings(SourcePath).value_or(Json::Object({}));
      _fetched = ValuesOf(source);
      WriteCache(source);
    } catch (const std::runtime_error& error) {
      return Faulted(Format("{0}", error));
    }
  }
  _lastFetchStatus = FetchStatus::Success;
  return {};
}

void LocalRemoteConfig::Activate(Continuation then) {
  AnswerLater(Activates, 0, [this, then](bool mayDoItsJob) {
    // The whole map is replaced, so a key missing from the latest fetch falls back to its default.
    if (mayDoItsJob) _active = _fetched;
    then(mayDoItsJob ? TaskResult() : Faulted({}));
  });
}

std::string LocalRemoteConfig::GetText(const std::string& key) const {
  if (_active.contains(key)) return _active.at(key);
  return _defaults.contains(key) ? _defaults.at(key) : "";
}

}  // namespace Kerbside
