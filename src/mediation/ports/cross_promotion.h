#pragma once

#include "engine/core/routine.h"

namespace Kerbside {

// The maker's own videos, called the spotlight.
class ICrossPromotion {
 public:
  virtual ~ICrossPromotion() = default;

  virtual void Initialize() = 0;
  virtual bool IsSpotlightReady() const = 0;
  // Prepares the next video after `delay` real seconds. The facade may run this too.
  virtual Routine RequestAd(float delay) = 0;
  virtual void ShowAd() = 0;
  virtual void HideAd() = 0;
};

}  // namespace Kerbside
