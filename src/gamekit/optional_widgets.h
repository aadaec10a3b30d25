#pragma once

#include <string_view>

#include "engine/scene/scene_object.h"
#include "engine/ui/label.h"

// A game wires as many of the kit's panels and texts as it has. These pass over the others.
namespace Kerbside {

inline void SetShown(const Ref<SceneObject>& object, bool isShown) {
  if (object) object->SetActive(isShown);
}

inline void Show(const Ref<SceneObject>& object) { SetShown(object, true); }
inline void Hide(const Ref<SceneObject>& object) { SetShown(object, false); }

inline void Write(const Ref<Label>& label, std::string_view text) {
  if (label) label->SetText(text);
}

}  // namespace Kerbside
