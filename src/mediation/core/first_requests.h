#pragma once

#include "mediation/core/facade_part.h"
#include "mediation/ports/ad_network.h"

namespace Kerbside {

// One request for each type that is switched on, staggered, once a network has started. The banner
// is also shown.
class FirstRequests : public FacadePart {
 public:
  using FacadePart::FacadePart;

  void RequestAdsOnInitialize(const Ref<IAdNetwork>& network);

 private:
  void ShowBanner(bool isReady);
};

}  // namespace Kerbside
