#pragma once

#include <string>

#include "mediation/events/zelvora_events.h"
#include "shared/backend_records.h"
#include "shared/kit_log.h"

namespace Kerbside::QuorvikGames::Zelvora {

using QuorvikLog = KitLog<MessageSource::QUORVIKADS>;

// Every spotlight event goes out as the one cross-promotion type, at the default placement.
inline void RaiseSpotlightEvent(AdEventType eventType, const std::string& message = {}) {
  ZelvoraEvents::RaiseAdEvent(AdType::Spotlight, PlacementNames::Default, eventType, message);
}

// "... for project Id (4203) project name (Harbour Hauler)", the way every spotlight message names
// its campaign.
inline std::string DescribeCampaign(std::string_view what, const CampaignData& campaign) {
  return Format("{0} for project Id ({1}) project name ({2})", what, campaign.ProjectId,
                campaign.ProjectName);
}

}  // namespace Kerbside::QuorvikGames::Zelvora
