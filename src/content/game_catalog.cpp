#include "content/game_catalog.h"

#include "content/cars/car_builder.h"
#include "content/game_kit_wiring.h"
#include "content/mediation_wiring.h"
#include "packages/vehicle/vehicle_settings.h"

namespace Kerbside {

Catalog GameCatalog() {
  Catalog catalog;
  AddMediation(catalog);
  AddGameKit(catalog);
  catalog.SettingsFiles[VehicleSettings::ResourcePath] = "settings/vehicles.json";
  catalog.SettingsFiles[CarOrder::TuningPath] = "cars.json";
  return catalog;
}

}  // namespace Kerbside
