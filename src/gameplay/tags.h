#pragma once

namespace Kerbside {

// On the objects that carry colliders.
namespace Tags {
constexpr const char* Interactable = "Interactable";  // a door that can be broken into
constexpr const char* ModernCar = "ModernCar";
constexpr const char* TheftCar = "TheftCar";
constexpr const char* PlayerVehicle = "PlayerVehicle";
constexpr const char* Hood = "Hood";
constexpr const char* Battery = "Battery";
constexpr const char* Wire = "Wire";
constexpr const char* Connect = "Connect";
}  // namespace Tags

// The flag of the animators of doors, hoods, trunks and headlights.
constexpr const char* OpenFlag = "Open";

}  // namespace Kerbside
