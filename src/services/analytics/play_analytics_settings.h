#pragma once

#include <map>
#include <string>
#include <vector>

namespace Kerbside {

// What the play analytics service reads when it starts.
struct PlayAnalyticsSettings {
  enum class Platform { Android, Ios };

  // Never log them.
  struct Keys {
    std::string GameKey;
    std::string SecretKey;
  };

  static PlayAnalyticsSettings Instance;

  std::vector<Platform> Platforms;
  // By index into Platforms. They outlast a rebuilding of that list.
  std::map<size_t, Keys> KeysByEntry;
  // Events then carry the application's version as their build.
  bool TakesBuildFromApplication = false;
};

}  // namespace Kerbside
