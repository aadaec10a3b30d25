#pragma once

#include "content/cars/car_design.h"
#include "engine/render/model.h"
#include "packages/vehicle/enter_exit.h"

namespace Kerbside {

struct CarOrder {
  // The resource path of each model's mass and handling.
  static constexpr const char* TuningPath = "cars.json";

  CarModel Model = CarModel::Coupe;
  std::optional<Color> Paint;
  // Of the solid colliders, which are two levels below the car's object.
  std::string Tag;
  bool HasOpeningDoor = false;
  bool HasOpeningHood = false;
};

// The pieces of a car that scripts are put on. Those that were not ordered are empty.
struct Car {
  Ref<VehicleController> Controller;
  Ref<Enterable> Cabin;
  std::vector<Ref<SceneObject>> Colliders;
  // These two have an animator, and a trigger that rays hit.
  Ref<SceneObject> Door;
  Ref<SceneObject> Hood;

  // Of the door, with its Z pointing into the car.
  Ref<SceneObject> Window;
  // Rays reach it only under an open bonnet.
  Ref<SceneObject> Battery;
  // On the panel under the steering wheel, with its Z pointing into the panel.
  Ref<SceneObject> Dashboard;
};

// Makes `root` a car that can be driven, with its engine off.
Car BuildCar(SceneObject& root, const CarOrder& order);

// A closed car in one piece: in few triangles for scenery, and in all of them for a picture.
std::vector<ModelPart> ParkedCarParts(const CarDesign& design);
std::vector<ModelPart> ShowroomParts(const CarDesign& design);

}  // namespace Kerbside
