#pragma once

#include "engine/physics/queries.h"
#include "engine/scene/object_template.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"

namespace Kerbside {

// On the player's view: tells what can be done with whatever is looked at from close by, and does
// it. A break-in or a hack disables it for good.
class CameraRaycast final : public Component {
 public:
  static constexpr float Reach = 3;  // metres

  void CheckInteract();
  void Interact();
  void ToggleHints(bool toggle);
  void ToggleCrosshairColor(Color color) { Crosshair->Tint = color; }
  void CameraReached(const Ref<SceneObject>& door);
  void TurnOnHack();
  void TurnOffWireCamera();

  // Set by the scene.
  Ref<Image> Crosshair;
  Color NormalColor = Colors::White;
  Color DetectedColor = Colors::White;
  Ref<SceneObject> Hint;  // may be empty
  Ref<Label> HintText;
  Ref<Button> InteractBtn;
  ObjectTemplate Hammer;
  ObjectTemplate WindowParticle;
  // An inactive child, with the component of that name.
  Ref<SceneObject> WireCamera;
  // The phone, with its TapToHack disabled.
  Ref<SceneObject> Mobile;

  // What Interact acts on. It stays while the ray is on something that means nothing.
  Ref<SceneObject> DetectedObject;
  std::optional<RayHit> hit;

 private:
  void OnStart() override;
  void OnPhysicsStep() override { CheckInteract(); }
  void OnFrame() override;

  void ShowHint(std::string_view text);
  void ForgetDetection();
  void BreakIn();
  void StartHack();
  void TakeBattery();
  Routine MoveCameraToPos(Ref<SceneObject> door);
};

}  // namespace Kerbside
