#pragma once

namespace Kerbside {

// What a driver does with a car's controls.
struct DriveInput {
  // From 0 to 1. Whichever works against the car's motion brakes it; from a standstill the brake
  // pedal reverses.
  float Throttle = 0;
  float Brake = 0;
  // From -1, full left, to 1.
  float Steer = 0;
  bool HandBrake = false;
};

}  // namespace Kerbside
