#pragma once

#include "engine/io/json.h"
#include "services/analytics/remote_config_service.h"
#include "services/local_service.h"

namespace Kerbside {

// Fetches from a JSON object in a settings asset, which stands for the server, and keeps the result
// in RemoteConfigCache.json in the data folder. A value that is no string is given as its JSON
// text.
class LocalRemoteConfig final : public LocalService, public RemoteConfigService {
 public:
  static constexpr const char* SourcePath = "Services/RemoteConfig";

  Conduct Fetches = Conduct::Sound;
  Conduct Activates = Conduct::Sound;

  void SetDefaults(Values defaults, Continuation then) override;
  void Fetch(std::chrono::seconds cacheLifetime, Continuation then) override;
  FetchStatus LastFetchStatus() const override { return _lastFetchStatus; }
  void Activate(Continuation then) override;
  std::string GetText(const std::string& key) const override;

 private:
  TaskResult FetchNow(std::chrono::seconds cacheLifetime);

  Values _defaults;
  Values _fetched;
  Values _active;
  FetchStatus _lastFetchStatus = FetchStatus::NoFetchYet;
};

}  // namespace Kerbside
