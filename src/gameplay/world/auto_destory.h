#pragma once

#include "engine/scene/destruction.h"
#include "engine/scene/scene_object.h"

namespace Kerbside {

// Destroys its object some seconds after it has started.
class AutoDestory final : public Component {
 public:
  float Interval = 5;

 private:
  void OnStart() override { Destroy(Ref(Object()), Interval); }
};

}  // namespace Kerbside
