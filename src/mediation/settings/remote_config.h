#pragma once

#include <boost/describe/class.hpp>
#include <cmath>

#include "engine/io/json.h"
#include "shared/singleton.h"

namespace Kerbside {

// The pacing of gameplay ads, as tuned from afar. Times are seconds.
struct RemoteData {
  // Absent keys keep their defaults. Throws JsonError for anything but a fitting object.
  static RemoteData FromJson(const Json& json, LetterCase letterCase);
  static bool IsFinite(float value) { return std::isfinite(value); }

  // Puts the default in place of each value that is negative or not finite.
  void Validate();

  int premiumPackShowCounter = 3;
  float GameplayAdInterval = 40;
  float adTimeIncrement = 30;
  float maxAdTimeThreshold = 150;
  float idleThreshold = 180;
};
BOOST_DESCRIBE_STRUCT(RemoteData, (),
                      (premiumPackShowCounter, GameplayAdInterval, adTimeIncrement,
                       maxAdTimeThreshold, idleThreshold))

// On the facade's object from its first frame, when remote configuration is switched on.
class ZV_RemoteConfig final : public Singleton<ZV_RemoteConfig> {
 public:
  // The instance's values, and the defaults while there is none.
  static RemoteData Current() { return Instance() ? Instance()->Data : RemoteData(); }

  RemoteData Data;
};

}  // namespace Kerbside
