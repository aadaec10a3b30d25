#include "content/game_catalog.h"

#include "content/mediation_wiring.h"
#include "content/scenes/title_scene.h"

namespace Kerbside {

Catalog GameCatalog() {
  Catalog catalog{.Scenes = {{FirstSceneName, &BuildTitleScene}}};
  AddMediation(catalog);
  return catalog;
}

}  // namespace Kerbside
