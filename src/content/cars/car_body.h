#pragma once

#include "content/cars/car_design.h"
#include "engine/render/mesh_builder.h"

namespace Kerbside {

// A piece of a car by material, in the car's space.
struct CarPanels {
  void Merge(const CarPanels& other);

  MeshBuilder Paint;
  MeshBuilder Trim;
  MeshBuilder Glass;
};

// The skin of a car. The driver's door and the bonnet are pieces of their own.
struct CarBody {
  enum class Detail {
    Full,
    Scenery,  // nothing that is seen only from within, or with a lid open
  };
  // Where the sides turn into the top, as a share of the half width.
  static constexpr float Shoulder = 0.88f;

  CarBody(const CarDesign& design, Detail detail);

  CarPanels Shell;
  CarPanels Door;
  CarPanels Hood;
};

namespace CarColors {
constexpr Color Rubber = Rgb(0x24242C);
constexpr Color Plastic = Rgb(0x34353F);
constexpr Color Lining = Rgb(0x4A4652);
constexpr Color Chrome = Rgb(0xD4D8E0);
}  // namespace CarColors

}  // namespace Kerbside
