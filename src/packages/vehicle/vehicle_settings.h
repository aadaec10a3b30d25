#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/enum.hpp>

namespace Kerbside {

BOOST_DEFINE_ENUM_CLASS(ControllerType, Keyboard, Mobile)

struct VehicleSettings {
  static constexpr const char* ResourcePath = "Packages/VehicleSettings";

  // Read on first use. Null when there is no such asset.
  static VehicleSettings* Instance();

  // Whether the player's car listens to the on-screen buttons, and their keys, or to keys alone.
  ControllerType Controller = ControllerType::Keyboard;
};
BOOST_DESCRIBE_STRUCT(VehicleSettings, (), (Controller))

}  // namespace Kerbside
