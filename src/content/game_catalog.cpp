/*
 * Builds the catalog by passing one empty instance through each area's wiring function.
 */
#include "content/game_catalog.h"

#include "content/constructor_wiring.h"
#include "content/game_kit_wiring.h"
#include "content/mediation_wiring.h"

namespace Kerbside {

Catalog GameCatalog() {
  Catalog catalog;
  AddMediation(catalog);
  AddGameKit(catalog);
  AddCarConstructor(catalog);
  return catalog;
}

}  // namespace Kerbside
