#pragma once

#include <span>
#include <string>

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace Kerbside {

// Shows its object on the minimap while it is in play.
class MapMarker final : public Component {
 public:
  enum class Importance {
    Nearby,       // seen only within the map's range
    Destination,  // clings to the rim beyond it, and tells how far it is
  };

  // In the order in which they came into play.
  static std::span<const MapMarker* const> All();

  MapMarker(std::string icon, Color tint, Importance importance = Importance::Destination)
      : Icon(std::move(icon)), Tint(tint), Kind(importance) {}

  std::string Icon;
  Color Tint;
  Importance Kind;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace Kerbside
