#pragma once

// Characters of the Material icon font, to be used in any text or as a Sprite's Icon.
// Add one by its code point in that font.
namespace Kerbside::Icons {

constexpr const char* Car = "\ue531";
constexpr const char* Play = "\ue037";
constexpr const char* Star = "\ue838";

}  // namespace Kerbside::Icons
