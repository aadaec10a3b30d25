#pragma once

#include "content/cars/car_builder.h"
#include "content/player/player.h"
#include "packages/vehicle/chase_driver.h"

namespace Kerbside {

// The city with the player beside a car, and three police cars that wait to be set loose.
class CityYard final : public Component {
 public:
  static CityYard& Build();

  PlayerRig Player;
  Car Own;
  std::vector<Ref<ChaseDriver>> Police;

  void EnterOrExit() { Player.Person->EnterOrExit(*Own.Cabin); }
  void StartChase();
  // At the south end of a long street, with the police behind.
  void LineUp();
};

}  // namespace Kerbside
