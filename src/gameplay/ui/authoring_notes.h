#pragma once

#include <string>

#include "engine/scene/component.h"

// What whoever builds a scene may attach to it. None of this does anything in play.
namespace Kerbside {

class Model;

class MeshSize final : public Component {
 public:
  Ref<Model> meshFilter;
};

class BuildManager final : public Component {
 public:
  Ref<SceneObject> WebGLCanvas;
  Ref<SceneObject> WarningPanel;
};

// Says that a field matters only while another one is set.
struct ConditionalHideAttribute {
  explicit ConditionalHideAttribute(std::string sourceField, bool isHidden = false)
      : ConditionalSourceField(std::move(sourceField)), IsHidden(isHidden) {}

  std::string ConditionalSourceField;
  bool IsHidden;
};

}  // namespace Kerbside
