#pragma once

// Characters of the Material icon font, to be used in any text or as a Sprite's Icon.
namespace Kerbside::Icons {

constexpr const char* Back = "\ue5c4";
constexpr const char* Car = "\ue531";
constexpr const char* Check = "\ue5ca";
constexpr const char* Close = "\ue5cd";
constexpr const char* Play = "\ue037";
constexpr const char* Power = "\ue8ac";
constexpr const char* Settings = "\ue8b8";
constexpr const char* Star = "\ue838";

}  // namespace Kerbside::Icons
