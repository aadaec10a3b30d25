#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.h"

namespace Kerbside {

// Junctions and the straight two-way roads between them, in the world's X and Z.
class RoadNetwork {
 public:
  // Each end is the index of a junction.
  struct Road {
    size_t From;
    size_t To;
  };

  // Throws std::invalid_argument without roads, or for one that does not join two junctions.
  RoadNetwork(std::vector<Vec2> junctions, std::vector<Road> roads);

  // Where to join the roads from a place that may be off them: the nearest point of a road to which
  // the way `isClear`, or failing that the nearest of all. A place on a road is its own.
  Vec2 AccessFrom(Vec2 place, const std::function<bool(Vec2 road)>& isClear) const;
  // Replaces `route` by the corners of the shortest way for a car that faces along `heading`: from
  // the point of a road nearest the start to the one nearest the goal. Turning round
  // counts as a detour. Where no road leads there, the way is straight.
  void FindRoute(Vec2 start, Vec2 heading, Vec2 goal, std::vector<Vec2>& route) const;

 private:
  struct Spot {
    const Road* On;
    Vec2 Point;
  };
  // Of the shortest way from one junction to another.
  struct Way {
    float Length;
    size_t Next;
  };

  // Of the roads that are further away than `beyond`.
  std::optional<Spot> Nearest(Vec2 point, float beyond = -1) const;
  Way& Between(size_t from, size_t to) { return _ways[from * _junctions.size() + to]; }
  const Way& Between(size_t from, size_t to) const { return _ways[from * _junctions.size() + to]; }

  std::vector<Vec2> _junctions;
  std::vector<Road> _roads;
  std::vector<Way> _ways;
};

}  // namespace Kerbside
