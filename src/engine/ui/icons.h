#pragma once

// Characters of the Material icon font, to be used in any text or as a Sprite's Icon.
// Add one by its code point in that font.
namespace Kerbside::Icons {

constexpr const char* Battery = "\ue1a3";
constexpr const char* Block = "\ue14b";
constexpr const char* Bolt = "\uea0b";
constexpr const char* Car = "\ue531";
constexpr const char* CarWash = "\ue542";
constexpr const char* Cash = "\ue227";
constexpr const char* Close = "\ue5cd";
constexpr const char* Coffee = "\ue541";
constexpr const char* Coin = "\ue263";
constexpr const char* Cut = "\ue14e";
constexpr const char* Done = "\ue86c";
constexpr const char* Down = "\ue313";
constexpr const char* Flag = "\ue153";
constexpr const char* FuelPump = "\ue546";
constexpr const char* Games = "\uea28";
constexpr const char* Gem = "\uead5";
constexpr const char* Hand = "\ue925";
constexpr const char* Heading = "\ue55d";
constexpr const char* Home = "\ue88a";
constexpr const char* Info = "\ue88e";
constexpr const char* Key = "\ue0da";
constexpr const char* Keyboard = "\ue312";
constexpr const char* Left = "\ue5cb";
constexpr const char* Parking = "\ue54f";
constexpr const char* Pause = "\ue034";
constexpr const char* Person = "\ue7fd";
constexpr const char* Play = "\ue037";
constexpr const char* Police = "\uef56";
constexpr const char* Power = "\ue8ac";
constexpr const char* RateReview = "\ue560";
constexpr const char* Restart = "\uf053";
constexpr const char* Restore = "\ue8b3";
constexpr const char* Right = "\ue5cc";
constexpr const char* Settings = "\ue8b8";
constexpr const char* Share = "\ue80d";
constexpr const char* Shield = "\ue32a";
constexpr const char* Star = "\ue838";
constexpr const char* StarOutline = "\ue83a";
constexpr const char* Store = "\ue8d1";
constexpr const char* Timer = "\ue425";
constexpr const char* Touch = "\ue913";
constexpr const char* Trophy = "\uea23";
constexpr const char* Up = "\ue316";
constexpr const char* Video = "\ue63a";
constexpr const char* Walk = "\ue536";
constexpr const char* Wallet = "\ue850";
constexpr const char* Warning = "\ue002";

}  // namespace Kerbside::Icons
