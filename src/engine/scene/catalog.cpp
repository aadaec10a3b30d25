/*
 * Looks up a scene name and, when it is missing, throws an error that lists the known names in
 * sorted order.
 */
#include "engine/scene/catalog.h"

#include "engine/core/format.h"

namespace Kerbside {

void Catalog::RequireScene(std::string_view name) const {
  if (Scenes.contains(name)) return;
  std::string known;
  for (const auto& [sceneName, builder] : Scenes) {
    known += known.empty() ? sceneName : ", " + sceneName;
  }
  throw UnknownResource(Format("There is no scene '{0}'. The scenes are: {1}.", name, known));
}

}  // namespace Kerbside
