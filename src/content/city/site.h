#pragma once

#include <span>

#include "content/art/face.h"
#include "engine/core/random.h"
#include "engine/physics/queries.h"
#include "engine/render/model.h"
#include "packages/hud/hud_navigation.h"

namespace Kerbside {

// Posts, trees and parked cars: solid, but nothing that a camera need keep out of.
constexpr int ClutterLayer = 9;
constexpr LayerMask WallLayers = SeenLayers & ~LayerBit(ClutterLayer);

// From how far away a thing is drawn.
enum class Range { Near, Middle, Far };

// A thing of which the city has many, about its own origin.
struct Prop {
  std::vector<ModelPart> Parts;
  Range Seen = Range::Near;
  std::optional<ColliderShape> Bulk;
};

// The city while it is being built: what is put here is drawn, lit, solid or on the map. Everything
// is in the world's coordinates.
class Site {
 public:
  Site(SceneObject& root, const Rect& mappedArea);

  SceneObject& Root() const { return _root; }

  // The city's own dice, so that it is the same on every run.
  RandomStream Dice{1907};
  bool Chance(float share) { return Dice.Between(0, 1) < share; }
  template <class List>
  const auto& OneOf(const List& choices) {
    return choices[Dice.Index(static_cast<int>(std::size(choices)))];
  }

  // Matt, unless another material is given. Only what is seen from afar casts a shadow.
  void Draw(const MeshBuilder& mesh, Range range, const SharedMaterial& material = nullptr);
  void Place(const Prop& prop, const Pose& pose, float scale = 1);
  void Light(Vec3 position, Color light, float range);

  // A solid from the ground up.
  void Wall(const Rect& area, float height);
  // A round one.
  void Column(Vec2 place, float radius, float height, int layer = 0);
  // One that hides what is behind it.
  void House(const Rect& area, float height);
  // A low one, which the camera may look over.
  void Obstruct(const Rect& area);
  // Something to stand and drive on.
  void Pave(const Rect& area, float height);

  void Chart(const Rect& area, Color color);

  // Makes the ground solid. Call it last.
  StreetMap Finish();

 private:
  SceneObject& AddObject(int layer = 0);

  SceneObject& _root;
  TriangleShape _ground;
  Rect _mappedArea;
  std::shared_ptr<Texture> _map;
};

// A box on an area of the ground, from one height to another.
void AddBlock(MeshBuilder& mesh, const Rect& area, float bottom, float top);

namespace MapColors {
constexpr Color Land = Rgb(0x22243A);
constexpr Color Road = Rgb(0x9A9EC0);
constexpr Color Building = Rgb(0x363A5A);
constexpr Color Landmark = Rgb(0x6A5468);
constexpr Color Green = Rgb(0x2C5844);
constexpr Color Water = Rgb(0x28487A);
}  // namespace MapColors

}  // namespace Kerbside
