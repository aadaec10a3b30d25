#pragma once

#include "engine/scene/catalog.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"
#include "support/scenes/city_yard.h"

// Scenes that show the engine and the kits at work. The test driver has them, and the game does
// not.
namespace Kerbside {

// Every widget, and a line that tells what was last done with them.
void BuildWidgetGallery();
// A street with every kind of shape, material and light, and a switch for each quality.
void BuildRenderYard();
// One of each widget of the immediate-mode GUI, a rotating needle and a cursor of its own.
void BuildGuiYard();
// The garage's cars and every part of their shops, with a button for each view.
void BuildPartsYard();

// The mediation kit, started with every placement on, and a button for each kind of ad.
void BuildAdYard();
// The game kit's rating and feedback dialogs, and a button for each kind and place of toast.
void BuildKitYard();
// A driving screen under a three-step tutorial that stops the clock while it talks.
void BuildTutorialYard();

// A script that throws after one second.
inline void BuildFaultyScene() {
  SceneObject& object = SceneObject::Create("Faulty");
  object.Add<UiRect>().CallAfter("Stumble", 1, [&object] { object.Child(0); });
}

inline void AddTestScenes(Catalog& catalog) {
  catalog.Scenes["AdYard"] = &BuildAdYard;
  catalog.Scenes["KitYard"] = &BuildKitYard;
  catalog.Scenes["CityYard"] = &CityYard::Build;
  catalog.Scenes["Faulty"] = &BuildFaultyScene;
  catalog.Scenes["GuiYard"] = &BuildGuiYard;
  catalog.Scenes["PartsYard"] = &BuildPartsYard;
  catalog.Scenes["WidgetGallery"] = &BuildWidgetGallery;
  catalog.Scenes["RenderYard"] = &BuildRenderYard;
  catalog.Scenes["TutorialYard"] = &BuildTutorialYard;
}

}  // namespace Kerbside
