#pragma once

#include <map>

#include "mediation/ad_types.h"

namespace Kerbside {

// Tells a show that is still on its way whether it is still wanted. Only a type's latest is.
class ShowIntents {
 public:
  // Returns the show's generation.
  int BeginShowIntent(AdType adType) {
    return _showIntentGenerations[adType] = ++_nextShowIntentGeneration;
  }

  bool IsCurrentShowIntent(AdType adType, int generation) const {
    const auto entry = _showIntentGenerations.find(adType);
    return entry != _showIntentGenerations.end() && entry->second == generation;
  }

  // Either interstitial slot counts for both.
  void InvalidateShowIntent(AdType adType) {
    std::erase_if(_showIntentGenerations, [adType](const auto& entry) {
      return entry.first == adType ||
             (IsInterstitialAdType(entry.first) && IsInterstitialAdType(adType));
    });
  }

  void InvalidateAllShowIntents() { _showIntentGenerations.clear(); }

 private:
  std::map<AdType, int> _showIntentGenerations;
  int _nextShowIntentGeneration = 0;
};

}  // namespace Kerbside
