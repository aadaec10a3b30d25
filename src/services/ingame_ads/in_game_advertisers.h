#pragma once

#include <array>
#include <span>

#include "engine/core/color.h"

namespace Kerbside {

// What an advertiser's picture shows.
enum class Product { Tyre, Can, Radio, Burger, Padlock };

// A made-up firm whose test ads the in-game service serves.
struct InGameAdvertiser {
  const char* Name;
  const char* Headline;
  // Opened by a press on its ad. The domain is reserved, and leads nowhere.
  const char* Link;
  Product Shows;
  Color Sky;     // the top of its background
  Color Ground;  // and the bottom
  Color Accent;
  // Its jingle: piano keys, as NoteFrequency takes them, one to a beat.
  std::array<float, 6> Motif;
};

std::span<const InGameAdvertiser> InGameAdvertisers();
// Round and round.
const InGameAdvertiser& InGameAdvertiserAt(size_t number);

}  // namespace Kerbside
