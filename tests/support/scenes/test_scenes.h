#pragma once

#include "engine/scene/catalog.h"

// Scenes that show the engine at work. The test driver has them, and the game does not.
namespace Kerbside {

// Every widget, and a line that tells what was last done with them.
void BuildWidgetGallery();
// A street with every kind of shape, material and light, and a switch for each quality.
void BuildRenderYard();

inline void AddTestScenes(Catalog& catalog) {
  catalog.Scenes["WidgetGallery"] = &BuildWidgetGallery;
  catalog.Scenes["RenderYard"] = &BuildRenderYard;
}

}  // namespace Kerbside
