#include "content/game_catalog.h"

#include "content/game_kit_wiring.h"
#include "content/mediation_wiring.h"

namespace Kerbside {

Catalog GameCatalog() {
  Catalog catalog;
  AddMediation(catalog);
  AddGameKit(catalog);
  return catalog;
}

}  // namespace Kerbside
