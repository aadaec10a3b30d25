#pragma once

#include "content/city/site.h"

// The things that stand about all over the city. Each stands on `ground` and looks along `facing`.
namespace Kerbside::Props {

constexpr Color LampLight = Rgb(0xFFC078);

// Its arm reaches out over the road.
void AddStreetLamp(Site& site, Vec3 ground, Quat facing);
// A globe on a short post, for parks and squares.
void AddLantern(Site& site, Vec3 ground);
void AddTree(Site& site, Vec3 ground, float scale = 1);
void AddBench(Site& site, Vec3 ground, Quat facing);
// A bin, a hydrant or a letter box.
void AddSmallThing(Site& site, Vec3 ground);
void AddParkedCar(Site& site, const Pose& pose);
// Barrels and crates.
void AddGoods(Site& site, Vec3 ground);

}  // namespace Kerbside::Props
