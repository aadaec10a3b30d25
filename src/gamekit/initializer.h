#pragma once

#include <string>

#include "engine/scripting.h"
#include "shared/backend_records.h"
#include "shared/singleton.h"

namespace Kerbside {

class WebRequest;

// Fetches the project record from the backend, for as long as that takes, and starts the mediation
// kit after the first attempt, whatever came of it. Nothing waits for it.
class TRN_Initializer final : public SingletonPersistent<TRN_Initializer> {
 public:
  static constexpr float RetrySeconds = 20;  // real time

  // For editor tools.
  struct TRNVariables {
    bool TestAds = false;
    bool ShowAds = true;
    bool ShowCrossPromo = false;
    bool EnableLog = false;
    int CampaignType = 0;
    int CampaignOverride = 0;
  };
  struct NetworkServerDataFetch {
    std::string Placement;
    std::string IterationType;
    int Adtype = 0;
    int SortIndex = 0;
    std::string Network;
    int NetworkListId = 0;
  };

  // Once in a run, when the start-up ad has closed or failed.
  Event<> OnInitComplete;
  // Empty until a fetch has succeeded.
  Project project;

 private:
  void OnStart() override;

  // One attempt, after `delay` real seconds. One that fails starts the next.
  Routine GetProjectData(float delay);
  // False, having logged why, when the answer is no record.
  bool ReadProject(const WebRequest& request);
  void ApplyProject() const;
  void StartMediation();
  void OnAppOpenEventReceived();

  bool _hasSubscribed = false;
};

}  // namespace Kerbside
