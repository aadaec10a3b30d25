/*
 * Registers the car constructor's scene builder in the catalog under its scene name.
 */
#include "content/constructor_wiring.h"

#include "content/constructor/constructor_scene.h"

namespace Kerbside {

void AddCarConstructor(Catalog& catalog) {
  catalog.Scenes[CarConstructorScene] = &BuildCarConstructorScene;
}

}  // namespace Kerbside
