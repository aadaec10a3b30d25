/*
 * Enters the mediation kits into the catalog and defines the hooks that connect them at start-up.
 * AddMediation itself only records settings files, templates, a scene and hooks; no service or
 * port is set until the hooks run. InstallServices then puts the local services behind their
 * interfaces, and PlugPorts fills the shared MediationPorts with the classes that mediation is to
 * use.
 */
#include "content/mediation_wiring.h"

#include "content/scenes/mediation_demo_scene.h"
#include "content/templates/mediation_templates.h"
#include "gamekit/kit_mediation_host.h"
#include "gamekit/settings/trn_settings.h"
#include "integrations/ads/yodo1/zv_yodo1_mas.h"
#include "integrations/analytics/zv_firebase.h"
#include "integrations/analytics/zv_game_analytics.h"
#include "integrations/cross_promotion/zv_quorvik_ads.h"
#include "integrations/ingame_ads/zv_gadsme.h"
#include "integrations/privacy/zv_app_tracking.h"
#include "integrations/privacy/zv_privacy_consent.h"
#include "mediation/main_thread_dispatcher.h"
#include "mediation/ports/mediation_ports.h"
#include "services/ads/ad_service_settings.h"
#include "services/ads/local_ad_service.h"
#include "services/analytics/local_app_analytics.h"
#include "services/analytics/local_play_analytics.h"
#include "services/analytics/local_remote_config.h"
#include "services/consent/local_consent_service.h"
#include "services/ingame_ads/local_in_game_ad_service.h"

namespace Kerbside {
namespace {

// Code that asks for a service names only the interface, so another implementation can be swapped
// in here alone.
void InstallServices() {
  AdService::Install<LocalAdService>("AdService");
  ConsentService::Install<LocalConsentService>("ConsentService");
  AppAnalytics::Install<LocalAppAnalytics>("AppAnalytics");
  PlayAnalytics::Install<LocalPlayAnalytics>("PlayAnalytics");
  RemoteConfigService::Install<LocalRemoteConfig>("RemoteConfigService");
  InGameAdService::Install<LocalInGameAdService>("InGameAdService");
}

// The ports are one shared object, so what is plugged here holds for the whole program.
void PlugPorts() {
  MediationPorts& ports = MediationPorts::Plugged;
  ports.Host = std::make_shared<KitMediationHost>();
  // A factory, unlike the host: each call makes a new consent object, which belongs to the caller.
  ports.MakePrivacyConsent = [] { return std::make_unique<ZV_PrivacyConsent>(); };
  ports.AppTracking.Use<ZV_AppTracking>();
  ports.GameAnalytics.Use<ZV_GameAnalytics>();
  ports.Firebase.Use<ZV_Firebase>();
  ports.PrimaryNetwork.Use<ZV_Yodo1Mas>();
  ports.InGameAds.Use<ZV_Gadsme>();
  ports.CrossPromotion.Use<ZV_QuorvikAds>();
}

}  // namespace

void AddMediation(Catalog& catalog) {
  catalog.SettingsFiles[TRNSettings::ResourcePath] = "settings/game_kit.json";
  catalog.SettingsFiles[ZVSettings::ResourcePath] = "settings/mediation.json";
  catalog.SettingsFiles[AdServiceSettings::ResourcePath] = "settings/ad_service.json";
  // The local remote config reads its values from a file too, so it is listed along with the
  // settings.
  catalog.SettingsFiles[LocalRemoteConfig::SourcePath] = "backend/remote_config.json";
  AddMediationTemplates(catalog);
  catalog.Scenes[MediationDemoScene] = &BuildMediationDemoScene;
  // Added behind the hooks that are already there, in this order: the dispatcher, the services,
  // then the ports.
  catalog.StartupHooks.insert(catalog.StartupHooks.end(),
                              {&ZV_MainThreadDispatcher::Initialize, &InstallServices, &PlugPorts});
}

}  // namespace Kerbside
