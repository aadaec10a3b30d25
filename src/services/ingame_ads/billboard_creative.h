#pragma once

#include "engine/render/texture.h"
#include "services/ingame_ads/in_game_advertisers.h"

namespace Kerbside {

// The face of a placement, twice as wide as it is high.
struct BillboardFace {
  static constexpr PixelSize Size{512, 256};

  // An advertiser's test ad: its product, name and headline, its link, and "Test ad".
  static BillboardFace Of(const InGameAdvertiser& advertiser);
  // What a placement shows until the service serves it.
  static BillboardFace Vacant();

  SharedTexture Picture;
  // False when the fonts had no room left for a glyph: paint it again once the screen has been
  // drawn, which makes room.
  bool IsComplete = false;
};

}  // namespace Kerbside
