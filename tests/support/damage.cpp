#include "support/damage.h"

#include <algorithm>
#include <random>
#include <vector>

namespace Kerbside {

std::string Damaged(std::string content, Damage damage, uint32_t seed) {
  std::mt19937 random(seed);
  // The engine's raw numbers, which unlike its distributions are the same everywhere.
  const auto below = [&](size_t bound) { return bound == 0 ? 0 : random() % bound; };
  switch (damage) {
    case Damage::FlippedBits: {
      // At places of their own, so that no flip undoes another.
      std::vector<size_t> places;
      for (size_t flips = std::min<size_t>(1 + below(4), content.size()); places.size() < flips;) {
        const size_t place = below(content.size());
        if (std::ranges::count(places, place) == 0) places.push_back(place);
      }
      for (const size_t place : places) content[place] ^= static_cast<char>(1 << below(8));
      break;
    }
    case Damage::CutShort: content.resize(below(content.size())); break;
    case Damage::JunkAppended:
      for (size_t bytes = 1 + below(64); bytes > 0; --bytes) content += static_cast<char>(random());
      break;
    case Damage::Emptied: content.clear(); break;
  }
  return content;
}

}  // namespace Kerbside
