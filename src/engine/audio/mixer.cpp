/*
 * Keeps a set of gains whose names are fixed at construction; reading and writing share one lookup
 * that never adds an entry.
 */
#include "engine/audio/mixer.h"

#include <stdexcept>

#include "engine/core/format.h"

namespace Kerbside {
namespace {

auto& Exposed(auto& gains, std::string_view name) {
  const auto entry = gains.find(name);
  if (entry == gains.end()) throw std::out_of_range(Format("The mixer has no gain '{0}'.", name));
  return entry->second;
}

}  // namespace

Mixer::Mixer(std::initializer_list<std::string> names) {
  for (const std::string& name : names) _gains[name] = 1;
}

float Mixer::Gain(std::string_view name) const { return Exposed(_gains, name); }

void Mixer::SetGain(std::string_view name, float gain) { Exposed(_gains, name) = gain; }

float GainThrough(const Mixer* mixer, const std::vector<std::string>& names) {
  float gain = 1;
  // Without a mixer the names are not even looked up. Otherwise gains of 0.5 and 0.5 give 0.25.
  if (mixer) {
    for (const std::string& name : names) gain *= mixer->Gain(name);
  }
  return gain;
}

}  // namespace Kerbside
