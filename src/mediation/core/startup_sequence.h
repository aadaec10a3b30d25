#pragma once

#include <string>

#include "mediation/core/facade_part.h"
#include "shared/backend_records.h"

namespace Kerbside {

// From Initialize to the decision whether advertising starts: consent, project data, app tracking,
// analytics, ad start.
class StartupSequence : public FacadePart {
 public:
  static constexpr float PrivacyTimeoutSeconds = 15;

  using FacadePart::FacadePart;

  void Initialize(Project project);

  bool IsInitialized() const { return _isInitiated && _isInitialized; }
  // For each later stage at which start-up comes to rest.
  void MarkInitialized() { _isInitialized = true; }

  // For when privacy may no longer stand in the way of an ad start that it deferred.
  void RetryAdStart();

 private:
  Routine PrivacyTimeout();
  void OnConsentAnswered(bool success, const std::string& message);
  void ApplyProjectData();
  void RunAppTracking();
  void InitializeSDKs();
  void StartAdSdkInitialization();

  Project _project;
  bool _isInitiated = false;
  bool _isConsentStepOver = false;
  bool _coreInitializationComplete = false;
  bool _adSdkInitializationStarted = false;
  bool _isInitialized = false;
};

}  // namespace Kerbside
