#pragma once

#include <string>
#include <string_view>

#include "engine/core/format.h"
#include "engine/core/handler_group.h"
#include "mediation/ports/ad_network.h"
#include "mediation/settings/zv_settings.h"
#include "services/ads/ad_service.h"

namespace Kerbside::QuorvikGames::Zelvora {

// Words an adapter's messages.
class AdapterVoice {
 public:
  explicit AdapterVoice(const IAdNetwork& adapter) : _adapter(adapter) {}

  Networks Network() const { return _adapter.Network(); }
  // {0} is the network, and the details follow. Empty unless the kit's detailed logs are on.
  std::string Say(std::string_view format, const auto&... details) const {
    return ZVSettings::Logs() ? Format(format, Network(), details...) : "";
  }

 private:
  const IAdNetwork& _adapter;
};

// Who hears how a show goes.
struct ReportTarget {
  // The callback may replace or clear this target.
  void Report(AdEventType eventType, const std::string& message) const {
    const ReportTarget held = *this;
    held.Callbacks(eventType, held.Placement, message);
  }

  AdInteractionCallback Callbacks;
  PlacementNames Placement = PlacementNames::Default;
};

// The adapter's side of one of the service's ads.
class AdUnit {
 public:
  AdUnit(const AdapterVoice& voice, AdType type) : _voice(voice), _type(type) {}
  AdUnit(const AdUnit&) = delete;
  virtual ~AdUnit() = default;

  // `adType` matters only to the interstitial, which serves two.
  virtual AdState State(AdType /*adType*/) const { return _state; }
  virtual void SetState(AdType /*adType*/, AdState state) { _state = state; }
  virtual void Show(AdType adType, const ReportTarget& target) = 0;

  virtual bool IsAvailable() const = 0;
  virtual void Destroy(const AdInteractionCallback& callbacks) = 0;

 protected:
  // To the facade, on the main thread. `adUnit` is asked there.
  void ReportRevenue(const AdRevenue& revenue, std::function<std::string()> adUnit = {}) const;

  const AdapterVoice& _voice;
  const AdType _type;
  AdState _state = AdState::NotLoaded;
  // Those on the service's ad, so that each of its events reaches only the latest request.
  HandlerGroup _handlers;
};

}  // namespace Kerbside::QuorvikGames::Zelvora
