#pragma once

#include "services/analytics/remote_config_service.h"

namespace Kerbside {

// Replaces the remote tuning values with those of the RemoteConfigService: defaults, fetch,
// activation, parsing. Any failure is a warning that ends the pass and changes nothing.
class RemoteConfigFetch final : public Tracked {
 public:
  void InitializeFirebaseRemoteConfig();

 private:
  void FetchDataAsync();
  void FetchComplete(const TaskResult& fetchTask);
  void OnActivated(const TaskResult& activation);
};

}  // namespace Kerbside
