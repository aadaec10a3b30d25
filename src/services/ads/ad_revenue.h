#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <string>

namespace Kerbside {

// What one impression of the ad service earned.
struct AdRevenue {
  double Revenue = 0;
  std::string Currency;
  std::string RevenuePrecision;
  std::optional<std::string> NetworkName;
};
BOOST_DESCRIBE_STRUCT(AdRevenue, (), (Revenue, Currency, RevenuePrecision, NetworkName))

}  // namespace Kerbside
