#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>

namespace Kerbside {

// What one impression of an ad inside the game's world earned.
struct InGameImpression {
  double NetRevenue = 0;
  std::string Currency;
  std::string LineItemType;
  std::optional<std::string> PlacementId;
  std::string AdFormat;
};
BOOST_DESCRIBE_STRUCT(InGameImpression, (),
                      (NetRevenue, Currency, LineItemType, PlacementId, AdFormat))

}  // namespace Kerbside
