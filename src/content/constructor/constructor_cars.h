#pragma once

#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {

// What the garage's controller needs to know of the cars' looks.
struct ConstructorCars {
  // Every paintable body part and every rim uses these, or a copy named after them.
  SharedMaterial CarPaint;
  SharedMaterial RimPaint;
};

// Builds each car of the parts file under `cars`, complete and raceable, standing at the origin,
// and every part that the shop sells under `shop`, in the pose it takes on its car. Throws
// JsonError, naming the file and its fault, for a broken parts file.
ConstructorCars BuildConstructorCars(SceneObject& cars, SceneObject& shop);

}  // namespace Kerbside
