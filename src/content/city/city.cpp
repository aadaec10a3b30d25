/*
 * Assembles the city under one root object. A single Site goes through the streets, the blocks,
 * the outskirts and the billboards in turn, and Fill picks the builder for each block by its
 * district. The Site then yields the street map, and the garage block supplies the player's Home.
 */
#include "content/city/city.h"

#include "content/art/dusk.h"
#include "content/city/billboards.h"
#include "content/city/districts.h"
#include "content/city/landmarks.h"
#include "content/city/outskirts.h"
#include "content/city/streets.h"
#include "engine/render/lighting.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {
namespace {

// The sun is going down over the harbour.
constexpr Atmosphere Dusk = DuskWithFog(30, CityViewDistance);

void Fill(Site& site, const Block& block, City& city) {
  const Rect lot = block.Lot();
  switch (block.Kind) {
    case District::Terraces:
    case District::OldTown: return AddHouses(site, lot, block.Kind);
    case District::Downtown: return AddTowers(site, lot);
    case District::Works: return AddWorks(site, lot);
    case District::Docks: return Landmarks::AddDocks(site, lot);
    case District::Park: return Landmarks::AddPark(site, lot);
    case District::Market: return Landmarks::AddMarket(site, lot);
    case District::Station: return Landmarks::AddStation(site, lot);
    case District::Crown: return Landmarks::AddCrownTower(site, lot);
    case District::Foundry: return Landmarks::AddFoundry(site, lot);
    case District::Mill: return Landmarks::AddMill(site, lot);
    case District::CarPark: return Landmarks::AddCarPark(site, lot);
    // The one builder whose result is kept. Without a garage block in the plan, Home would stay as
    // it was default-made.
    case District::Garage: city.Home = AddGarage(site, lot);
  }
}

}  // namespace

City BuildCity() {
  SceneObject& root = SceneObject::Create("City");
  root.Add<Environment>().Air = Dusk;
  // The outline reaches 246.5 m from the origin each way, so the site reaches 308.5 m.
  Site site(root, CityPlan::Outline().Grown(62));
  City city;
  AddStreets(site);
  for (const Block& block : CityPlan::Blocks()) Fill(site, block, city);
  AddOutskirts(site);
  AddBillboards(site);
  // Comes last because the map is made from what the steps above have charted.
  city.Map = site.Finish();
  return city;
}

}  // namespace Kerbside
