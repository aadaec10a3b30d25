#pragma once

#include <boost/describe/enum.hpp>
#include <optional>

#include "engine/core/color.h"

namespace Kerbside {

BOOST_DEFINE_ENUM_CLASS(CarModel, Coupe, Hatchback, Saloon, Estate, Pickup, Van, Taxi, Electric,
                        Sports, Police)

// How a car looks, in metres in its own space: the origin is on the ground below its middle.
struct CarDesign {
  enum class Lamps { Round, Square, Strip };
  enum class Extra { None, Spoiler, RoofRails, LoadBed, Panels, TaxiSign, LightBar };

  static CarDesign Of(CarModel model);

  float Nose() const { return Length / 2; }
  float Axle(bool isFront) const { return isFront ? Wheelbase / 2 : -Wheelbase / 2; }
  Vec3 Hub(bool isFront, float side) const {
    return {side * (Width / 2 - TyreWidth / 2), WheelRadius, Axle(isFront)};
  }
  float ArchRadius() const { return WheelRadius + 0.07f; }
  // The driver's door, which is on the left.
  float DoorFront() const { return std::min(Cowl, Axle(true) - ArchRadius() - 0.04f); }
  float DoorBack() const { return DoorFront() - 1.15f; }
  // The height of the bonnet, the window sills or the boot.
  float TopAt(float z) const;
  float HalfWidthAt(float z) const;

  static constexpr float TyreWidth = 0.25f;
  static constexpr float Floor = 0.24f;

  float Length, Width, Wheelbase, WheelRadius;
  float NoseHeight, BeltHeight, TailHeight, RoofHeight;
  // Along Z, from the foot of the windscreen to that of the rear window.
  float Cowl, RoofFront, RoofBack, CabinBack;

  Color Paint;
  Lamps Lights = Lamps::Square;
  Extra Has = Extra::None;
  std::optional<Color> Stripes;
  std::optional<Color> DoorPaint;
  std::optional<Color> RoofPaint;
  Color Rims = Rgb(0xD4D8E0);
};

}  // namespace Kerbside
