/*
 * Finds where to join the roads and which corners to drive through. The constructor checks the
 * roads and fills a table with the shortest way between every two junctions, which stays as it is
 * from then on. A route query therefore only weighs the ends of two roads against each other and
 * then follows the table from junction to junction.
 */
#include "packages/vehicle/road_network.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Kerbside {
namespace {

constexpr float Endless = std::numeric_limits<float>::infinity();
// Metres.
constexpr float TurningRound = 50;
constexpr float JunctionRadius = 9;

}  // namespace

RoadNetwork::RoadNetwork(std::vector<Vec2> junctions, std::vector<Road> roads)
    : _junctions(std::move(junctions)),
      _roads(std::move(roads)),
      _ways(_junctions.size() * _junctions.size(), {Endless, 0}) {
  const size_t count = _junctions.size();
  if (_roads.empty()) throw std::invalid_argument("A road network needs a road.");
  for (const auto& [from, to] : _roads) {
    // The indices are checked before they are used. Two ends in the same place are refused as
    // well, since a road without length would make Nearest divide by zero.
    if (from >= count || to >= count || _junctions[from] == _junctions[to]) {
      throw std::invalid_argument("A road must join two junctions.");
    }
    const float length = glm::distance(_junctions[from], _junctions[to]);
    Between(from, to) = {length, to};
    Between(to, from) = {length, from};
  }
  // A way of no length lets a route enter and leave the roads by the same junction.
  for (size_t i = 0; i < count; ++i) Between(i, i) = {0, i};

  // This is Floyd-Warshall, and `via` has to be the outermost loop: each round builds on the best
  // ways through the junctions before it. If 0 to 1 is 30 metres and 1 to 2 is 40, then 0 to 2
  // becomes 70 with 1 as its next junction. Pairs that no road links stay Endless.
  for (size_t via = 0; via < count; ++via) {
    for (size_t from = 0; from < count; ++from) {
      for (size_t to = 0; to < count; ++to) {
        const float length = Between(from, via).Length + Between(via, to).Length;
        if (length < Between(from, to).Length)
          Between(from, to) = {length, Between(from, via).Next};
      }
    }
  }
}

std::optional<RoadNetwork::Spot> RoadNetwork::Nearest(Vec2 point, float beyond) const {
  std::optional<Spot> nearest;
  float least = Endless;
  for (const Road& road : _roads) {
    const Vec2 from = _junctions[road.From];
    const Vec2 along = _junctions[road.To] - from;
    // The clamp keeps the foot on the road: from (0, 0) to (10, 0), the point (14, 3) gives a
    // share of 1.4, cut to 1, and so the end (10, 0).
    const Vec2 foot =
        from + along * std::clamp(glm::dot(point - from, along) / glm::dot(along, along), 0.f, 1.f);
    const float distance = glm::distance(point, foot);
    // Passing the last distance as `beyond` yields the next road outwards. The default of -1
    // admits a point right on a road, at distance 0.
    if (!(distance < least && distance > beyond)) continue;
    least = distance;
    nearest = {&road, foot};
  }
  return nearest;
}

Vec2 RoadNetwork::AccessFrom(Vec2 place, const std::function<bool(Vec2)>& isClear) const {
  constexpr int MostTries = 8;
  const std::optional<Spot> nearest = Nearest(place);
  // Close to a road the place comes back unchanged, which tells the caller that no way onto it is
  // needed.
  if (!nearest || glm::distance(place, nearest->Point) < JunctionRadius) return place;
  std::optional<Spot> spot = nearest;
  for (int tries = 0; spot && tries < MostTries; ++tries) {
    if (isClear(spot->Point)) return spot->Point;
    spot = Nearest(place, glm::distance(place, spot->Point));
  }
  return nearest->Point;
}

void RoadNetwork::FindRoute(Vec2 start, Vec2 heading, Vec2 goal, std::vector<Vec2>& route) const {
  // The constructor insists on a road, so any finite point has a nearest one.
  const Spot here = Nearest(start).value();
  const Spot there = Nearest(goal).value();
  const auto isIn = [&](size_t junction) {
    return glm::distance(start, _junctions[junction]) < JunctionRadius;
  };

  float least = Endless;
  Road best{};
  for (const size_t first : {here.On->From, here.On->To}) {
    for (const size_t last : {there.On->From, there.On->To}) {
      // What the car would head for first. Already within the first junction, it looks on to what
      // comes after that.
      const Vec2 aim = !isIn(first)    ? _junctions[first]
                       : first == last ? there.Point
                                       : _junctions[Between(first, last).Next];
      // For a heading of length 1, this means more than about 143 degrees off. An 80 metre way
      // behind then counts as 130 and loses to one of 120 ahead.
      const bool isBehind = glm::dot(aim - start, heading) < -0.8f * glm::distance(aim, start);
      const float length =
          glm::distance(here.Point, _junctions[first]) + Between(first, last).Length +
          glm::distance(_junctions[last], there.Point) + (isBehind ? TurningRound : 0);
      if (length >= least) continue;
      least = length;
      best = {first, last};
    }
  }

  route.clear();
  route.push_back(here.Point);
  // Along a single road no junction lies between. Finite `least` also ensures that the walk below
  // reaches its end.
  if (here.On != there.On && least < Endless) {
    // Within a junction the nearest road may be any of its four, which would put a kink in the way.
    if (isIn(best.From)) route.clear();
    route.push_back(_junctions[best.From]);
    for (size_t at = best.From; at != best.To;) {
      at = Between(at, best.To).Next;
      route.push_back(_junctions[at]);
    }
  }
  route.push_back(there.Point);
}

}  // namespace Kerbside
