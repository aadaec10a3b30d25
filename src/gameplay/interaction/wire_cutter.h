#pragma once

#include "engine/scene/component.h"

namespace Kerbside {

// A wire that gives way to its loose ends when it is cut.
class WireCutter final : public Component {
 public:
  void CutWire();
  void OnStartCarButton();

  // Both are hidden until the cut.
  Ref<SceneObject> WiresToConnect;
  Ref<SceneObject> StartThisCar;

 private:
  void OnStart() override;
};

}  // namespace Kerbside
