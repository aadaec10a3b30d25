/*
 * Keeps the fixed table of test advertisers and hands it out whole or one entry at a time.
 */
#include "services/ingame_ads/in_game_advertisers.h"

namespace Kerbside {

std::span<const InGameAdvertiser> InGameAdvertisers() {
  // Static, so the span and the references taken from it stay valid after the call. An advertiser
  // is known elsewhere by its position here, so a new order changes who gets served first.
  static constexpr InGameAdvertiser Advertisers[] = {
      {"Glowline Tyres",
       "Grip the night",
       "https://glowline-tyres.example/",
       Product::Tyre,
       Rgb(0x22386A),
       Rgb(0x101A36),
       Rgb(0x5AD2FF),
       {64, 67, 71, 76, 74, 71}},
      {"Fizzbolt Cola",
       "Ice cold. Lightning fast.",
       "https://fizzbolt.example/",
       Product::Can,
       Rgb(0xD8334A),
       Rgb(0x7A1224),
       Rgb(0xFFD84A),
       {72, 76, 79, 84, 79, 84}},
      {"Nightjar Radio 98.4",
       "The city after dark",
       "https://nightjar-radio.example/",
       Product::Radio,
       Rgb(0x5A2F86),
       Rgb(0x241238),
       Rgb(0xFF8AD8),
       {69, 72, 76, 74, 72, 69}},
      {"Duskburger",
       "Two patties. One moon.",
       "https://duskburger.example/",
       Product::Burger,
       Rgb(0xF08A36),
       Rgb(0x9C3A18),
       Rgb(0xFFF3D0),
       {67, 67, 71, 74, 72, 79}},
      {"SureLock Alarms",
       "Nobody steals a SureLock",
       "https://surelock.example/",
       Product::Padlock,
       Rgb(0x1E8A7C),
       Rgb(0x0A3E3A),
       Rgb(0xE8FFF8),
       {60, 64, 67, 72, 67, 72}},
  };
  return Advertisers;
}

const InGameAdvertiser& InGameAdvertiserAt(size_t number) {
  const std::span<const InGameAdvertiser> all = InGameAdvertisers();
  // Wraps, so a caller may pass a running count: with five entries, 7 gives entry 2, the radio
  // station. The table must not be empty.
  return all[number % all.size()];
}

}  // namespace Kerbside
