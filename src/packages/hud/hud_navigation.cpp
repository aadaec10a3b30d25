/*
 * Draws a round, camera-aligned cut-out of the street picture and places a pin on it for each
 * marker worth showing. Each camera step rebuilds _view from the camera's heading and the player's
 * position. Paint uses _view to pick the part of the picture to draw, and the pins use its inverse
 * to find their place, so streets and pins stay in register. Pins are pooled and dealt out afresh
 * at each step.
 */
#include "packages/hud/hud_navigation.h"

#include "engine/render/draw_list.h"
#include "engine/scripting.h"
#include "engine/ui/icons.h"

namespace Kerbside {
namespace {

constexpr float PinSize = 30;
constexpr Vec2 DistanceSize{58, 22};
// Metres. A marker as near as this would only hide the arrow. Nearer ones are still seen as the
// player walks up to them: the car that is to be taken stays on the map until it is reached.
constexpr float Underfoot = 1.5f;

// In degrees about the vertical axis, with 0 looking along Z.
float HeadingOf(const Transform& object) { return ToEuler(object.Rotation()).y; }

}  // namespace

Built<HudNavigation> HudNavigation::AddTo(const UiBuilder& parent, StreetMap map, float diameter) {
  const Built<HudNavigation> minimap =
      parent.Add<HudNavigation>("Minimap", std::move(map), diameter).Sized(Vec2(diameter));
  minimap->_pinBoard = minimap.AddGroup("Markers").Object();
  minimap->_arrow = minimap.AddPicture("Player", {.Icon = Icons::Heading}).Sized({26, 26}).Object();
  return minimap;
}

// The transforms apply from right to left: box to metres around the player, to world, to picture.
// With a Range of 95, the box's 0 to 1 becomes -95 to 95 metres. For an Area from -500 to 500,
// world 0 lands at 0.5 of the picture.
void HudNavigation::Paint(DrawList& list, const Placement& placement) {
  const Vec2 size = _map.Area.Size();
  const PlaneTransform toMetres{{2 * Range, 0}, {0, 2 * Range}, Vec2(-Range)};
  const PlaneTransform toPicture{{1 / size.x, 0}, {0, 1 / size.y}, -_map.Area.Min / size};
  list.Box(placement.Area(), {.Radius = _radius,
                              .Picture = _map.Picture.get(),
                              .PictureWindow = toPicture * _view * toMetres});
  // The radius grows by the same 3 as the box, which keeps the rim concentric with the map.
  list.Box(placement.Area().Grown(3), {.Fill = Theme::Panel, .Radius = _radius + 3, .Outline = 5});
}

void HudNavigation::OnCameraStep() {
  // Until both are set, the view and the pins stay as they were.
  if (!_camera || !Player) return;
  const float heading = HeadingOf(_camera->Object());
  const Vec2 ahead(std::sin(glm::radians(heading)), std::cos(glm::radians(heading)));
  // The columns are the camera's right and ahead on the ground, then the player's position as
  // origin. At heading 90, ahead is (1, 0) and right is (0, -1).
  _view = {{ahead.y, -ahead.x}, ahead, OnGround(Player->Position())};
  // The map already turns with the camera, so the arrow shows only the difference: camera at 90
  // and player at 60 give 30.
  _arrow->SetLocalRotation(FromEuler({0, 0, heading - HeadingOf(*Player)}));

  size_t used = 0;
  for (const MapMarker* marker : MapMarker::All()) {
    // The car that the player sits in is where the arrow is.
    if (Player->IsWithin(marker->Object())) continue;
    const Vec2 offset = _view.Undo(OnGround(marker->Object().Position()));
    const bool isOffTheMap =
        marker->Kind == MapMarker::Importance::Nearby && glm::length(offset) > Range;
    // Only a shown marker takes a pin, so the pins in use are always the first ones in the pool.
    if (!isOffTheMap && glm::length(offset) > Underfoot) Show(PinAt(used++), *marker, offset);
  }
  // Spare pins are hidden and kept for a later step.
  for (size_t i = 0; i < _pins.size(); ++i) _pins[i].Disc->Object().SetActive(i < used);
}

// Makes a pin when the index is one past the pool, which is as far as OnCameraStep goes. The
// reference holds only until the next pin is added, since the vector may move.
const HudNavigation::Pin& HudNavigation::PinAt(size_t index) {
  if (index < _pins.size()) return _pins[index];
  const Built<Image> disc =
      UiBuilder(*_pinBoard).AddBox("Marker", Colors::White, PinSize).Sized(Vec2(PinSize));
  disc->BorderWidth = 2;
  disc->BorderColor = Theme::Panel;
  const Built<Image> plate =
      disc.AddBox("Distance", WithOpacity(Theme::Well, 0.85f), PinSize).Sized(DistanceSize);
  disc->CatchesPointer = plate->CatchesPointer = false;
  return _pins.emplace_back(disc, disc.AddPicture("Icon", {}, Theme::Well).Sized({19, 19}),
                            plate.AddLabel("Text", "", {.Size = 15, .Weight = FontWeight::Bold}));
}

void HudNavigation::Show(const Pin& pin, const MapMarker& marker, Vec2 offset) const {
  const float metres = glm::length(offset);
  // Within Range the place is proportional, and beyond it the pin sits on the rim. With a Range of
  // 95, 47.5 metres is halfway out, while 95 and 190 both give the full radius.
  const Vec2 place = offset / std::max(metres, Range) * _radius;
  const bool isDestination = marker.Kind == MapMarker::Importance::Destination;
  pin.Disc->Object().SetLocalPosition({place, 0});
  pin.Disc->Object().SetLocalScale(Vec3(isDestination ? 1 : 0.7f));
  pin.Disc->Tint = marker.Tint;
  pin.Icon->Shows.Icon = marker.Icon;

  SceneObject& plate = *pin.Distance->Object().Parent();
  plate.SetActive(isDestination);
  if (!isDestination) return;
  pin.Distance->SetText(std::to_string(std::lround(metres)) + " m");
  // At the rim it goes inwards, to stay on the map; near the middle outwards, clear of the arrow.
  const Vec2 side = offset / metres * (metres > 0.62f * Range ? -1.0f : 1.0f);
  // Half the plate plus half the pin: 44 across and 26 up, the least distance between centres at
  // which the two do not overlap.
  const Vec2 clearance = (DistanceSize + PinSize) / 2.0f;
  const Vec2 steps = glm::abs(side / clearance);
  // Stretches the direction until it meets the edge of that 44 by 26 box. Straight sideways gives
  // (44, 0), straight up (0, 26).
  plate.SetLocalPosition({side / std::max(steps.x, steps.y), 0});
}

}  // namespace Kerbside
