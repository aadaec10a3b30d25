/*
 * Opens and closes a car part through a flag on its animator, with a sound for each. OnStart tells
 * the part by its object's name and gives doors and hoods the tag by which CameraRaycast finds
 * them; CameraRaycast then sends Action.
 */
#include "gameplay/interaction/car_interact.h"

#include "engine/scripting.h"
#include "gameplay/jobs/job_controller.h"
#include "gameplay/tags.h"
#include "gameplay/world/sfx_controller.h"

namespace Kerbside {

void CarInteract::OnStart() {
  const std::string& name = Object().Name();
  // Names must match exactly. Any other leaves partType at Door and the tag untouched.
  if (name == "Door") {
    partType = PartType::Door;
    Object().SetTag(Tags::Interactable);
  } else if (name == "Hood") {
    partType = PartType::Hood;
    Object().SetTag(Tags::Hood);
  } else if (name == "Trunk") {
    partType = PartType::Trunk;
  }
  open = false;
  anim = Object().Find<Animator>();
  if (WireBoxAnim) WireBoxAnim->SetEnabled(false);
}

void CarInteract::Action() {
  // Flipped first, so `open` holds the new state. Calling Open or Close directly does not change
  // it.
  open = !open;
  open ? Open() : Close();
}

void CarInteract::Open() {
  anim->SetFlag(OpenFlag, true);
  SFX_Controller::Instance->PlayDoorOpenSound();
  LM_GameController::PrintMessage("Part Opened  ~ Called by " + TypeName());
}

void CarInteract::Close() {
  anim->SetFlag(OpenFlag, false);
  SFX_Controller::Instance->PlayDoorCloseSound();
  LM_GameController::PrintMessage("Part Closed  ~ Called by " + TypeName());
}

}  // namespace Kerbside
