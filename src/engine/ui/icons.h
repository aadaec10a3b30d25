#pragma once

// Characters of the Material icon font, to be used in any text or as a Sprite's Icon.
// Add one by its code point in that font.
namespace Kerbside::Icons {

constexpr const char* Car = "\ue531";
constexpr const char* CarWash = "\ue542";
constexpr const char* Close = "\ue5cd";
constexpr const char* Coffee = "\ue541";
constexpr const char* FuelPump = "\ue546";
constexpr const char* Play = "\ue037";
constexpr const char* Shield = "\ue32a";
constexpr const char* Star = "\ue838";
constexpr const char* Timer = "\ue425";

}  // namespace Kerbside::Icons
