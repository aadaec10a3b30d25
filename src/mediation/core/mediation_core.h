/*
 * Holds every part behind the facade in one object, so that a part reaches another through its
 * core reference. Members are built in the order of declaration, and most add themselves to Parts
 * as they are built, which makes that order also the order in which TearDown expires them.
 */
#pragma once

#include <vector>

#include "engine/scripting.h"
#include "mediation/core/ad_loader.h"
#include "mediation/core/ad_removal.h"
#include "mediation/core/analytics_router.h"
#include "mediation/core/background_ads.h"
#include "mediation/core/first_requests.h"
#include "mediation/core/network_initializer.h"
#include "mediation/core/network_registry.h"
#include "mediation/core/privacy_handler.h"
#include "mediation/core/privacy_hidden_views.h"
#include "mediation/core/privacy_reloads.h"
#include "mediation/core/request_pipeline.h"
#include "mediation/core/serving_policy.h"
#include "mediation/core/show_intents.h"
#include "mediation/core/show_pipeline.h"
#include "mediation/core/show_reservations.h"
#include "mediation/core/spotlight_control.h"
#include "mediation/core/startup_app_open.h"
#include "mediation/core/startup_sequence.h"
#include "mediation/events/zelvora_events.h"
#include "mediation/settings/zv_settings.h"
#include "mediation/zelvora.h"

namespace Kerbside {

// What is behind the facade. For the facade's and the parts' source files alone.
struct MediationCore {
  explicit MediationCore(Zelvora& facade) : Facade(facade) {}

  // Stops all that is under way, and gives back the time scale and the sound.
  void TearDown();

  Zelvora& Facade;
  // Has to stay above the parts, because their base constructor pushes into this vector while the
  // struct is still being built.
  std::vector<FacadePart*> Parts;

  // A part's constructor may keep the core reference but must not use parts declared further down,
  // which do not exist yet.
  StartupSequence Startup{*this};
  NetworkRegistry Registry{*this};
  NetworkInitializer NetworkStart{*this};
  StartupAppOpen StartupAd{*this};
  FirstRequests FirstAds{*this};

  ServingPolicy Policy{*this};
  RequestPipeline Requests{*this};
  // Built without the core, unlike its neighbours.
  ShowIntents Intents;
  ShowReservations Reservations{*this};
  ShowPipeline Shows{*this};
  AdRemoval Removal{*this};

  PrivacyHandler Privacy{*this};
  PrivacyHiddenViews HiddenViews{*this};
  PrivacyReloads Reloads{*this};

  BackgroundAds Background{*this};
  AdLoader Loader{*this};
  SpotlightControl Spotlight{*this};
  AnalyticsRouter Analytics{*this};
};

}  // namespace Kerbside
