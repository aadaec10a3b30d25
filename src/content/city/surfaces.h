#pragma once

#include "engine/render/material.h"

// The city's patterned materials. Each takes its colour from the mesh.
namespace Kerbside::Surfaces {

enum class Windows { Sash, Shuttered, Ribbon, CurtainWall, Factory };

// A wall of windows, some of them lit.
struct Facade {
  SharedMaterial Look;
  // How many bays and floors the pattern has before it repeats.
  int Cells;
  // Of one bay and one floor, in metres.
  Vec2 CellSize;
};
const Facade& FacadeOf(Windows windows);

// These repeat on each cell of a floor.
const SharedMaterial& Asphalt();
const SharedMaterial& Paving();

const SharedMaterial& Water();

}  // namespace Kerbside::Surfaces
