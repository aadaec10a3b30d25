#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace Kerbside {

// Named linear gains, each 1 at first, that sources can be routed through.
class Mixer {
 public:
  Mixer(std::initializer_list<std::string> names);

  // Both throw for a name that the mixer does not expose.
  float Gain(std::string_view name) const;
  void SetGain(std::string_view name, float gain);

 private:
  std::map<std::string, float, std::less<>> _gains;
};

// The product of those gains of `mixer`; 1 without a mixer.
float GainThrough(const Mixer* mixer, const std::vector<std::string>& names);

}  // namespace Kerbside
