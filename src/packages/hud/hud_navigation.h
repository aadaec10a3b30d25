#pragma once

#include <vector>

#include "engine/render/camera.h"
#include "engine/ui/ui_builder.h"
#include "packages/hud/map_marker.h"

namespace Kerbside {

// The streets from above: a picture with X to the right and Z upwards, and the part of the world
// that it shows. Its edge is repeated for whatever lies beyond.
struct StreetMap {
  SharedTexture Picture;
  Rect Area;
};

// A round minimap with the player in the middle, turned so that where the camera looks is up.
class HudNavigation final : public UiElement {
 public:
  static inline Ref<HudNavigation> Instance;

  // With its rim and the player's arrow. `diameter` is in canvas units.
  static Built<HudNavigation> AddTo(const UiBuilder& parent, StreetMap map, float diameter);

  HudNavigation(StreetMap map, float diameter) : _map(std::move(map)), _radius(diameter / 2) {}

  Ref<SceneObject> Player;
  // Metres from the middle to the rim.
  float Range = 95;

  void ChangePlayerCamera(Ref<Camera> camera) { _camera = std::move(camera); }

  void Paint(DrawList& list, const Placement& placement) override;

 private:
  struct Pin {
    Ref<Image> Disc;
    Ref<Image> Icon;
    Ref<Label> Distance;
  };

  void OnCreate() override { Instance = this; }
  void OnCameraStep() override;

  const Pin& PinAt(size_t index);
  void Show(const Pin& pin, const MapMarker& marker, Vec2 offset) const;

  StreetMap _map;
  float _radius;
  Ref<Camera> _camera;
  Ref<SceneObject> _pinBoard;
  Ref<SceneObject> _arrow;
  std::vector<Pin> _pins;
  // From metres right of the player and ahead, to the world's X and Z.
  PlaneTransform _view;
};

}  // namespace Kerbside
