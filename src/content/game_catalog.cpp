#include "content/game_catalog.h"

#include "content/scenes/title_scene.h"

namespace Kerbside {

Catalog GameCatalog() { return {.Scenes = {{FirstSceneName, &BuildTitleScene}}}; }

}  // namespace Kerbside
