#include "content/constructor/race_track.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "content/art/materials.h"
#include "content/city/building.h"
#include "content/city/props.h"
#include "content/city/surfaces.h"
#include "engine/physics/collider.h"
#include "engine/ui/theme.h"

namespace Kerbside {
namespace {

// Metres, on the ground's plan of X and Z.
constexpr float HalfWidth = 6;  // of the road
constexpr float KerbWidth = 1.2f;
constexpr float BarrierOffset = 11;  // from the middle of the road
constexpr float BarrierHeight = 0.9f;
constexpr float RoadStep = 4;  // lamps light the ground's vertices, so they must be close

// The middle of the road runs round these, counter-clockwise seen from above, each bend an arc of
// its radius. The first side is the main straight, along X.
struct Corner {
  Vec2 Point;
  float Radius;
};
constexpr float Straight = 70;  // Z of the main straight
constexpr Corner Corners[] = {{{-260, Straight}, 45}, {{600, Straight}, 60}, {{630, 280}, 55},
                              {{330, 320}, 45},       {{190, 215}, 50},      {{40, 320}, 45},
                              {{-280, 300}, 55}};
constexpr float StartLine = -150;  // along X on the main straight
// Where the car is put for a race: the first place on the grid, in the right-hand lane.
constexpr Vec2 PoleSlot{StartLine - 12, Straight - 3};
constexpr Rect Ground{{-420, -80}, {780, 460}};
// Where the ground is drawn, far enough that the fog hides its edge.
constexpr Rect Horizon{{-1300, -900}, {1700, 1300}};
constexpr Rect Grandstand{{-210, 86}, {-90, 96}};

constexpr Color Tarmac = Rgb(0x64626F);
constexpr Color Marking = Rgb(0xE8E4D8);
constexpr Color KerbRed = Rgb(0xC8302C);
constexpr Color Grass = Rgb(0x3E5A3A);
constexpr Color Gravel = Rgb(0x8A7C64);
constexpr Color Concrete = Rgb(0xBEBEC6);

Vec2 LeftOf(Vec2 ahead) { return {-ahead.y, ahead.x}; }

// Counter-clockwise, seen from above, by `radians`.
Vec2 Turned(Vec2 v, float radians) {
  const float c = std::cos(radians);
  const float s = std::sin(radians);
  return {v.x * c - v.y * s, v.x * s + v.y * c};
}

struct Sample {
  Vec2 Place;
  Vec2 Ahead;  // of length 1
  bool IsBend;
};

// The middle of the road once round, from the end of the first bend: every `straightStep` metres
// on the straights and every `bendStep` on the bends.
std::vector<Sample> Centreline(float straightStep, float bendStep) {
  struct Bend {
    Vec2 From;
    Vec2 To;
    Vec2 Centre;
    Vec2 In;
    float Angle;  // radians, counter-clockwise for a left bend
    float Length;
  };
  constexpr size_t Count = std::size(Corners);
  std::vector<Bend> bends;
  for (size_t i = 0; i < Count; ++i) {
    const Vec2 corner = Corners[i].Point;
    const float radius = Corners[i].Radius;
    const Vec2 in = glm::normalize(corner - Corners[(i + Count - 1) % Count].Point);
    const Vec2 out = glm::normalize(Corners[(i + 1) % Count].Point - corner);
    const float turn = std::acos(std::clamp(glm::dot(in, out), -1.0f, 1.0f));
    const float side = in.x * out.y - in.y * out.x > 0 ? 1.0f : -1.0f;
    const float cut = radius * std::tan(turn / 2);
    bends.push_back({corner - in * cut, corner + out * cut,
                     corner - in * cut + LeftOf(in) * radius * side, in, turn * side,
                     turn * radius});
  }

  std::vector<Sample> samples;
  for (size_t i = 0; i < Count; ++i) {
    const Bend& next = bends[(i + 1) % Count];
    const Vec2 from = bends[i].To;
    const float straight = glm::distance(from, next.From);
    const int steps = std::max(1, static_cast<int>(std::ceil(straight / straightStep)));
    const Vec2 ahead = glm::normalize(next.From - from);
    for (int k = 0; k < steps; ++k) {
      samples.push_back({glm::mix(from, next.From, static_cast<float>(k) / steps), ahead, false});
    }
    const int arcs = std::max(2, static_cast<int>(std::ceil(next.Length / bendStep)));
    for (int k = 0; k < arcs; ++k) {
      const float turned = next.Angle * static_cast<float>(k) / static_cast<float>(arcs);
      samples.push_back(
          {next.Centre + Turned(next.From - next.Centre, turned), Turned(next.In, turned), true});
    }
  }
  return samples;
}

// A level quad, seen from above whichever way its corners run.
void Level(MeshBuilder& mesh, Vec2 a, Vec2 b, Vec2 c, Vec2 d, float height,
           const Rect& uv = {{0, 0}, {1, 1}}) {
  const Vec3 corners[] = {AtHeight(a, height), AtHeight(b, height), AtHeight(c, height),
                          AtHeight(d, height)};
  if (glm::cross(corners[2] - corners[0], corners[3] - corners[1]).y >= 0) {
    mesh.Quad(corners[0], corners[1], corners[2], corners[3], uv);
  } else {
    mesh.Quad(corners[0], corners[3], corners[2], corners[1], uv);
  }
}

// A band beside the middle of the road from one sample to the next, between two distances to the
// left of it (negative to the right).
void Band(MeshBuilder& mesh, const Sample& from, const Sample& to, Vec2 across, float height,
          const Rect& uv = {{0, 0}, {1, 1}}) {
  Level(mesh, from.Place + LeftOf(from.Ahead) * across.x, to.Place + LeftOf(to.Ahead) * across.x,
        to.Place + LeftOf(to.Ahead) * across.y, from.Place + LeftOf(from.Ahead) * across.y, height,
        uv);
}

// The road, its lines and its kerbs, in pieces of some length so that each can be left out of
// view on its own.
void AddRoad(Site& site, const std::vector<Sample>& samples) {
  constexpr int PieceLength = 14;  // samples
  constexpr float Lanes[] = {-HalfWidth, -HalfWidth / 3, HalfWidth / 3, HalfWidth};
  const size_t count = samples.size();
  for (size_t first = 0; first < count; first += PieceLength) {
    MeshBuilder road;
    MeshBuilder lines;
    MeshBuilder kerbs;
    for (size_t i = first; i < std::min(first + PieceLength, count); ++i) {
      const Sample& from = samples[i];
      const Sample& to = samples[(i + 1) % count];
      const auto along = static_cast<float>(i);
      for (int lane = 0; lane < 3; ++lane) {
        Band(road.Paint(Tarmac), from, to, {Lanes[lane], Lanes[lane + 1]}, 0,
             {{along, static_cast<float>(lane)}, {along + 1, lane + 1.0f}});
      }
      for (const float side : {-1.0f, 1.0f}) {
        Band(lines.Paint(Marking), from, to, side * Vec2(HalfWidth - 0.45f, HalfWidth - 0.2f),
             0.012f);
      }
      if (!from.IsBend) {
        if (i % 2 == 0) Band(lines, from, to, {-0.1f, 0.1f}, 0.012f);
        continue;
      }
      for (const float side : {-1.0f, 1.0f}) {
        Band(kerbs.Paint(i % 2 == 0 ? KerbRed : Marking), from, to,
             side * Vec2(HalfWidth - 0.05f, HalfWidth + KerbWidth), 0.02f);
        Band(kerbs.Paint(Gravel), from, to,
             side * Vec2(HalfWidth + KerbWidth, BarrierOffset - 0.4f), -0.015f);
      }
    }
    site.Draw(road, Range::Far, Surfaces::Asphalt());
    site.Draw(lines, Range::Middle);
    site.Draw(kerbs, Range::Middle);
  }
}

// Concrete blocks along both sides, red and white on the bends, solid to any car.
void AddBarriers(Site& site) {
  const std::vector<Sample> samples = Centreline(12, 3);
  const size_t count = samples.size();
  constexpr Color Paints[] = {KerbRed, Marking, Concrete, Concrete * 0.82f};
  MeshBuilder unit[std::size(Paints)];
  for (size_t paint = 0; paint < std::size(Paints); ++paint) {
    unit[paint].Paint(WithOpacity(Paints[paint], 1)).Box({0, 0.5f, 0}, Vec3(1));
  }
  MeshBuilder blocks;
  for (const float side : {-1.0f, 1.0f}) {
    for (size_t i = 0; i < count; ++i) {
      const Sample& from = samples[i];
      const Sample& to = samples[(i + 1) % count];
      const Vec2 a = from.Place + LeftOf(from.Ahead) * side * BarrierOffset;
      const Vec2 b = to.Place + LeftOf(to.Ahead) * side * BarrierOffset;
      const float length = glm::distance(a, b) + 0.3f;
      const Vec3 middle = AtHeight((a + b) / 2.0f, 0);
      const Quat facing = Facing(AtHeight(b - a, 0));
      // Blocks of two colours go by, so that the speed shows.
      const int paint = (from.IsBend ? 0 : 2) + static_cast<int>(i % 2);
      blocks.Add(unit[paint], middle, facing, {0.45f, BarrierHeight, length});
      // Taller than it looks and reaching under the ground, so that no car gets over or under.
      SceneObject& solid = site.Root().AddChild("Barrier");
      solid.SetPose(middle, facing);
      solid.Add<Collider>(BoxShape{{0, -0.4f, 0}, {0.45f, 3.2f, length}}, ColliderKind::Static);
      if ((i + 1) % 16 == 0 || i + 1 == count) {
        site.Draw(blocks.ShadeBelow(0, 0.6f, 0.25f), Range::Far);
        blocks = {};
      }
    }
  }
}

// The chequered line, the grid behind it, and the lights over it.
void AddStart(Site& site) {
  MeshBuilder line;
  for (int row = 0; row < 2; ++row) {
    for (int square = 0; square < 12; ++square) {
      const float z = Straight - HalfWidth + static_cast<float>(square);
      line.Paint((row + square) % 2 == 0 ? Marking : Rgb(0x18181E));
      line.Floor({{StartLine + row * 1.0f, z}, {StartLine + row + 1.0f, z + 1}}, 0.014f, 10);
    }
  }
  for (const Vec2& slot : {PoleSlot, PoleSlot + Vec2(-12, 6)}) {
    line.Paint(Marking).Floor({{slot.x - 0.15f, slot.y - 1.6f}, {slot.x + 0.15f, slot.y + 1.6f}},
                              0.014f, 10);
    line.Floor({{slot.x - 4.5f, slot.y - 1.7f}, {slot.x + 0.15f, slot.y - 1.5f}}, 0.014f, 10);
  }
  site.Draw(line, Range::Middle);

  // The gantry, its lights facing the grid.
  MeshBuilder gantry;
  constexpr float Beam = 6.6f;
  for (const float z : {Straight - BarrierOffset - 0.6f, Straight + BarrierOffset + 0.6f}) {
    gantry.Paint(Rgb(0x30323E)).Box({StartLine, Beam / 2, z}, {0.5f, Beam, 0.5f});
  }
  gantry.Paint(Rgb(0x24242E))
      .Box({StartLine, Beam, Straight}, {0.7f, 1.3f, 2 * BarrierOffset + 1.7f});
  gantry.Paint(Rgb(0x18181E)).Box({StartLine, Beam - 1.2f, Straight}, {0.4f, 0.75f, 7.4f});
  for (int light = 0; light < 5; ++light) {
    const float z = Straight + (static_cast<float>(light) - 2) * 1.4f;
    gantry.Paint(Colors::Black)
        .Glow(Rgb(0x38E060))
        .Box({StartLine - 0.21f, Beam - 1.2f, z}, {0.04f, 0.5f, 0.5f});
  }
  site.Draw(gantry, Range::Far);
  const Face fascia{{StartLine - 0.35f, Straight + BarrierOffset}, {-1, 0}, 2 * BarrierOffset};
  AddNeonSign(site, fascia, "START",
              {{BarrierOffset - 2.2f, Beam - 0.6f}, {BarrierOffset + 2.2f, Beam + 0.55f}},
              Theme::Accent);
}

// Rows of seats full of people under a roof on the inside of the main straight, facing the road.
void AddGrandstand(Site& site) {
  constexpr int Rows = 10;
  constexpr float Rise = 0.55f;
  const float depth = Grandstand.Size().y / Rows;
  constexpr Color Crowd[] = {Rgb(0xC84838), Rgb(0x3E6EB8), Rgb(0xE8C050), Rgb(0xE8E4D8),
                             Rgb(0x2E8B57), Rgb(0x8A5AA8), Rgb(0x30303C), Rgb(0xD87840)};
  MeshBuilder stand;
  for (int row = 0; row < Rows; ++row) {
    const float top = 0.7f + Rise * static_cast<float>(row);
    const Rect step{{Grandstand.Min.x, Grandstand.Min.y + depth * row},
                    {Grandstand.Max.x, Grandstand.Max.y}};
    const Face front = Face::Of(step, Side::South);
    front.Panel(stand.Paint(Rgb(0x8A8E9C)), {{0, row == 0 ? 0 : top - Rise}, {front.Length, top}});
    stand.Floor({step.Min, {step.Max.x, step.Min.y + depth}}, top, 100);
    for (float seat = 0; seat < front.Length; seat += 2) {
      front.Panel(stand.Paint(WithOpacity(site.OneOf(Crowd) * site.Dice.Between(0.55f, 0.8f), 1)),
                  {{seat + 0.1f, top}, {seat + 1.9f, top + 0.45f}}, -0.25f);
    }
  }
  const float roof = 0.7f + Rise * Rows + 3.2f;
  for (float x = Grandstand.Min.x; x <= Grandstand.Max.x + 0.1f; x += 15) {
    stand.Paint(Rgb(0x30323E)).Box({x, roof / 2, Grandstand.Max.y - 0.3f}, {0.4f, roof, 0.4f});
  }
  stand.Paint(Rgb(0x4A4E5E))
      .Box(AtHeight(Grandstand.Centre() + Vec2(0, -1), roof),
           {Grandstand.Size().x + 2, 0.4f, Grandstand.Size().y + 4});
  for (const Side side : {Side::East, Side::North, Side::West}) {
    const Face wall = Face::Of(Grandstand, side);
    wall.Panel(stand.Paint(Rgb(0x5A5E6E)), {{0, 0}, {wall.Length, roof}});
  }
  site.Draw(stand.ShadeBelow(0, 4, 0.3f), Range::Far);
  site.House(Grandstand, roof);

  const Face fascia =
      Face::Of({{Grandstand.Min.x - 1, Grandstand.Min.y - 3}, Grandstand.Max}, Side::South);
  MeshBuilder board;
  const Rect sign{{fascia.Length / 2 - 20, roof - 1.4f}, {fascia.Length / 2 + 20, roof + 0.2f}};
  fascia.Ledge(board.Paint(Rgb(0x1C1C28)), sign.Grown(0.3f), 0.2f);
  site.Draw(board, Range::Far);
  AddNeonSign(site, fascia.Shifted(0.2f), "KERBSIDE", sign, Theme::Accent);
  for (float along = 10; along < fascia.Length; along += 20) {
    site.Light(fascia.At(along, roof - 1.5f, -4), Props::LampLight * 0.8f, 14);
  }
}

// Boards before the first bend, at 300, 200 and 100 metres, with as many stripes.
void AddCountdownBoards(Site& site, float bendStart) {
  for (int stripes = 1; stripes <= 3; ++stripes) {
    const float x = bendStart - 100.0f * static_cast<float>(stripes);
    const float z = Straight - BarrierOffset - 1.5f;
    MeshBuilder board;
    board.Paint(Rgb(0x30323E)).Box({x, 1.2f, z}, {0.12f, 2.4f, 0.12f});
    const Face face{{x - 0.08f, z + 0.9f}, {-1, 0}, 1.8f};
    face.Ledge(board.Paint(Marking), {{0, 2.2f}, {1.8f, 3.6f}}, 0.05f);
    for (int stripe = 0; stripe < stripes; ++stripe) {
      const float along = 0.45f + 0.45f * static_cast<float>(stripe);
      face.Stroke(board.Paint(Rgb(0x1E1E26)), {along - 0.2f, 2.35f}, {along + 0.2f, 3.45f}, 0.16f,
                  0.07f);
    }
    site.Draw(board, Range::Middle);
  }
}

// Lamps on the outside of every straight, trees wherever there is room, and boards that glow.
void AddScenery(Site& site, const std::vector<Sample>& samples, const Rect& paddock) {
  for (size_t i = 0; i < samples.size(); i += 12) {
    const Sample& sample = samples[i];
    if (sample.IsBend) continue;
    const Vec2 outside = -LeftOf(sample.Ahead);
    Props::AddStreetLamp(site, AtHeight(sample.Place + outside * (BarrierOffset + 1.6f), 0),
                         Facing(AtHeight(-outside, 0)));
  }

  const auto isClear = [&](Vec2 place, float room) {
    if (paddock.Grown(room).Contains(place) || Grandstand.Grown(room).Contains(place)) return false;
    return std::ranges::none_of(samples, [&](const Sample& sample) {
      return glm::distance(place, sample.Place) < BarrierOffset + room;
    });
  };
  for (int tree = 0; tree < 260;) {
    const Vec2 place(site.Dice.Between(Ground.Min.x + 20, Ground.Max.x - 20),
                     site.Dice.Between(Ground.Min.y + 20, Ground.Max.y - 20));
    if (!isClear(place, 9)) continue;
    Props::AddTree(site, AtHeight(place, 0), site.Dice.Between(1.1f, 1.8f));
    ++tree;
  }

  constexpr std::pair<Vec2, const char*> Boards[] = {
      {{240, 40}, "TURBO"}, {{660, 180}, "SPEED"}, {{150, 360}, "GARAGE"}, {{-320, 180}, "RACE"}};
  for (const auto& [place, word] : Boards) {
    const Vec2 towards = glm::normalize(Vec2(170, 190) - place);
    const Face face{place - LeftOf(towards) * 9.0f, towards, 18};
    MeshBuilder board;
    for (const float along : {3.0f, 15.0f}) {
      board.Paint(Rgb(0x30323E)).Box(face.At(along, 3, -0.3f), {0.4f, 6, 0.4f});
    }
    face.Ledge(board.Paint(Rgb(0x1C1C28)), {{0, 5}, {18, 10}}, 0.4f);
    site.Draw(board, Range::Far);
    AddNeonSign(site, face.Shifted(0.4f), word, {{1.2f, 5.8f}, {16.8f, 9.2f}},
                word == std::string_view("GARAGE") ? Theme::Accent : Rgb(0x68D8FF));
  }
}

// A town on the horizon, half lost in the evening air.
void AddTown(Site& site) {
  constexpr Surfaces::Windows Kinds[] = {Surfaces::Windows::CurtainWall, Surfaces::Windows::Ribbon,
                                         Surfaces::Windows::Sash};
  constexpr Color Walls[] = {Rgb(0x8A90A8), Rgb(0xB8A898), Rgb(0x707890), Rgb(0xA89088)};
  for (float x = -700; x < 1100; x += site.Dice.Between(45, 90)) {
    const float z = site.Dice.Between(620, 700);
    const Vec2 size(site.Dice.Between(24, 40), site.Dice.Between(20, 34));
    Building tower;
    tower.Footprint = Around({x, z}, size);
    tower.Floors = static_cast<int>(site.Dice.Between(5, 22));
    tower.Windows = site.OneOf(Kinds);
    tower.Walls = site.OneOf(Walls);
    AddBuilding(site, tower);
  }
}

void AddGround(Site& site, const Rect& paddock) {
  MeshBuilder grass;
  grass.Paint(Grass).Floor(Ground, -0.03f, 20);
  const Rect rings[] = {{Horizon.Min, {Horizon.Max.x, Ground.Min.y}},
                        {{Horizon.Min.x, Ground.Max.y}, Horizon.Max},
                        {{Horizon.Min.x, Ground.Min.y}, {Ground.Min.x, Ground.Max.y}},
                        {{Ground.Max.x, Ground.Min.y}, {Horizon.Max.x, Ground.Max.y}}};
  for (const Rect& ring : rings) grass.Paint(Grass * 0.9f).Floor(ring, -0.03f, 150);
  site.Draw(grass, Range::Far);

  // The paddock: tarmac from the building's door to the barrier, with a few cars parked on it.
  const Rect apron{{paddock.Min.x - 30, paddock.Max.y},
                   {paddock.Max.x + 30, Straight - BarrierOffset - 0.5f}};
  MeshBuilder tarmac;
  tarmac.Paint(Tarmac * 1.1f)
      .Floor({{paddock.Min.x - 30, paddock.Min.y - 8}, apron.Max}, -0.01f, 4);
  site.Draw(tarmac, Range::Far, Surfaces::Asphalt());
  for (int bay = 0; bay < 4; ++bay) {
    const float x = apron.Min.x + 5 + 4 * static_cast<float>(bay);
    Props::AddParkedCar(site, {AtHeight({x, apron.Max.y - 8}, 0), FromEuler({0, 180, 0})});
  }
  Props::AddGoods(site, AtHeight({apron.Max.x - 4, paddock.Max.y + 3}, 0));
  for (const float x : {apron.Min.x + 2, apron.Max.x - 2}) {
    Props::AddLantern(site, AtHeight({x, apron.Max.y - 2}, 0));
  }

  // The ground that everything stands on, solid in pieces of a size that rays meet exactly.
  constexpr float Tile = 50;
  for (float x = Ground.Min.x; x < Ground.Max.x; x += Tile) {
    for (float z = Ground.Min.y; z < Ground.Max.y; z += Tile) {
      site.Pave({{x, z}, {std::min(x + Tile, Ground.Max.x), std::min(z + Tile, Ground.Max.y)}}, 0);
    }
  }
}

}  // namespace

RaceTrack AddRaceTrack(Site& site, const Rect& paddockBuilding) {
  const std::vector<Sample> road = Centreline(RoadStep, 2.5f);
  AddGround(site, paddockBuilding);
  AddRoad(site, road);
  AddBarriers(site);
  AddStart(site);
  AddGrandstand(site);
  const auto firstBend = std::ranges::find_if(
      road, [](const Sample& sample) { return sample.IsBend && sample.Place.x > 0; });
  AddCountdownBoards(site, firstBend->Place.x);
  AddScenery(site, road, paddockBuilding);
  AddTown(site);
  return {.Start = {AtHeight(PoleSlot, 0), FromEuler({0, 90, 0})}};
}

}  // namespace Kerbside
