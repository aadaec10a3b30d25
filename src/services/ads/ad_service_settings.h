#pragma once

#include <boost/describe/class.hpp>
#include <string>

namespace Kerbside {

// The ad service's own settings asset, which it reads when it starts. Never log the keys.
struct AdServiceSettings {
  static constexpr const char* ResourcePath = "Yodo1/Yodo1AdSettings";

  // Loaded on first use and kept for the run; null when there is no such asset.
  static AdServiceSettings* Instance();

  std::string AndroidAppKey;
  std::string IosAppKey;
  std::string AndroidAdmobAppId;
  std::string IosAdmobAppId;
};
BOOST_DESCRIBE_STRUCT(AdServiceSettings, (),
                      (AndroidAppKey, IosAppKey, AndroidAdmobAppId, IosAdmobAppId))

}  // namespace Kerbside
