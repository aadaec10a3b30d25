/*
 * Takes the facade from launch to the start of the ad networks: consent, project data, app
 * tracking, then services and SDKs. Each step starts the next, partly through callbacks. The
 * consent step ends with an answer or a timeout, whichever comes first, and _isConsentStepOver
 * makes the other one return. If ads may not start yet, the sequence still completes, and
 * RetryAdStart can start the networks later.
 */
#include "mediation/core/startup_sequence.h"

#include "mediation/core/mediation_core.h"
#include "mediation/ports/mediation_ports.h"
#include "mediation/settings/zv_settings_helper.h"

namespace Kerbside {

void StartupSequence::Initialize(Project project) {
  if (std::exchange(_isInitiated, true)) return;
  _project = std::move(project);
  ZVLog::Info("Initializing CMP");

  IPrivacyConsent* consent = _core.Privacy.CreateConsent();
  // With no consent flow the step is answered at once and no timeout is started.
  if (!consent) return OnConsentAnswered(true, "There is no consent flow.");
  consent->Initialize({this, &StartupSequence::OnConsentAnswered});
  Run(PrivacyTimeout());
}

Routine StartupSequence::PrivacyTimeout() {
  co_await WaitRealSeconds(PrivacyTimeoutSeconds);
  // Checked before the step is marked as over; marking it first would discard the answer the user
  // is about to give. While the form is open the sequence waits for that answer without a limit.
  if (_core.Privacy.IsFormVisible()) {
    ZVLog::Info(
        "Privacy/CMP is awaiting a user decision; timeout suppressed while the consent UI is "
        "visible.");
    co_return;
  }
  if (std::exchange(_isConsentStepOver, true)) co_return;

  ZVLog::Warning(
      "Privacy/CMP timed out. Core initialization will continue; ad SDKs remain deferred.");
  ZelvoraEvents::RaisePluginInitializeEvent(false, "Privacy flow timed out.");
  ApplyProjectData();
}

void StartupSequence::OnConsentAnswered(bool success, const std::string& message) {
  if (std::exchange(_isConsentStepOver, true)) return;
  SharedUtils::Log(message, MessageSource::ZV,
                   success ? MessageTypes::Info : MessageTypes::Warning);
  ZelvoraEvents::RaisePluginInitializeEvent(
      success, success ? "Privacy flow completed."
                       : "Privacy flow failed. Ad SDK initialization will remain deferred.");
  // A failed answer continues too, because InitializeSDKs checks for itself whether advertising is
  // allowed.
  ApplyProjectData();
}

void StartupSequence::ApplyProjectData() {
  if (!IsAlive()) return;  // a subscriber has destroyed the facade
  ZVLog::Info("Initializing Plugin");
  if (const auto& config = _project.ProjectConfig) {
    ZVLog::Info(
        "Overriding project data with: Logs({0}) | TestAds({1}) | NetworkAds({2}) | "
        "CrossPromo({3})",
        config->IsLogsEnabled, config->IsTestAdsEnabled, config->IsShowAdsEnabled,
        config->IsShowCrossPromoEnabled);
  }
  // The overrides go in before InitializeSDKs asks the settings whether ads are enabled.
  ZVSettingsHelper::OverrideProjectData(_project.ProjectConfig);
  ZVSettingsHelper::_campaigns = _project.CampaignsData;
  // An empty list counts as no data, so it does not replace the default settings.
  if (_project.AdConfigs && !_project.AdConfigs->empty()) {
    ZVSettingsHelper::SetMediationData(_project.AdConfigs);
  } else {
    ZVLog::Info("No data present on server. Reverting to default settings !");
  }
  RunAppTracking();
}

void StartupSequence::RunAppTracking() {
  ZVLog::Info("Initializing AppTracking");
  const Ref<IAppTracking> step = MediationPorts::Plugged.AppTracking.AddTo(_core.Facade.Object());
  if (!step) return InitializeSDKs();

  // The step is needed for one answer only, so the callback destroys this component once the SDK
  // phase has been started.
  const Ref component = dynamic_cast<Component*>(step.Get());
  step->Initialize({this, [this, component](int status, const std::string& message) {
                      ZVLog::Info("AppTracking Initialized with value: {0} ({1})", status, message);
                      InitializeSDKs();
                      Destroy(component);
                    }});
}

void StartupSequence::InitializeSDKs() {
  // Set ahead of the checks, so that RetryAdStart works after a deferral below. Before this point
  // a retry does nothing.
  _coreInitializationComplete = true;
  _core.Analytics.StartServices();

  if (!ZVSettings::IsAdvertisementsEnabled()) {
    ZVLog::Warning("Network ads are disabled by project policy. Skipping ad SDK initialization.");
    _core.Spotlight.StartCrossPromotion();
  } else if (_core.Privacy.IsFormReportedVisible()) {
    ZVLog::Warning("Ad SDK initialization deferred while the consent UI is visible.");
  } else if (!_core.Privacy.AllowsAdvertising()) {
    ZVLog::Warning(ServingPolicy::UnresolvedPrivacyMessage);
  } else {
    // Returns without MarkInitialized, which is left to what the network start sets off, such as
    // the end of the startup App Open flow.
    return StartAdSdkInitialization();
  }
  MarkInitialized();
}

void StartupSequence::RetryAdStart() {
  if (_coreInitializationComplete && !_core.Privacy.IsFormReportedVisible()) {
    StartAdSdkInitialization();
  }
}

void StartupSequence::StartAdSdkInitialization() {
  if (_adSdkInitializationStarted || !ZVSettings::IsAdvertisementsEnabled()) return;
  if (!_core.Privacy.AllowsAdvertising()) return;
  // Set only after the checks have passed, so a refused attempt does not use up the one start, and
  // before the networks begin, so a retry made meanwhile returns at once.
  _adSdkInitializationStarted = true;
  _core.Registry.RegisterAdNetworks();
  _core.NetworkStart.Begin();
}

}  // namespace Kerbside
