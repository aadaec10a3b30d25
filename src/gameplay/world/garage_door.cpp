/*
 * Moves a door between local height 0 and OpenHeight as cars enter and leave, with DoorOpen
 * deciding whether an event still has work to do.
 */
#include "gameplay/world/garage_door.h"

#include "engine/scripting.h"
#include "engine/tween/tween.h"
#include "gameplay/tags.h"
#include "gameplay/world/sfx_controller.h"

namespace Kerbside {
namespace {

bool IsCar(const Collider& collider) {
  const std::string& tag = collider.Object().Tag();
  return tag == Tags::PlayerVehicle || tag == Tags::ModernCar || tag == Tags::TheftCar;
}

}  // namespace

void GarageDoor::OnStart() {
  DoorOpen = false;
  if (!Door) Door = Object().Child(0);
  // A door placed off its shut height is lowered at the start, with the closing sound.
  if (Door->LocalPosition().y != 0) CloseDoor();
}

void GarageDoor::OnTriggerEnter(Collider& other) {
  if (!IsCar(other) || DoorOpen) return;
  DoorOpen = true;
  OpenDoor();
}

void GarageDoor::OnTriggerExit(Collider& other) {
  // The first car collider to leave shuts the door; later exits find DoorOpen false and do
  // nothing.
  if (!IsCar(other) || !DoorOpen) return;
  DoorOpen = false;
  CloseDoor();
}

void GarageDoor::OpenDoor() {
  Tween::MoveLocalY(Door, OpenHeight, DoorSpeed);
  SFX_Controller::Instance->PlayGarageOpenSound();
}

void GarageDoor::CloseDoor() {
  Tween::MoveLocalY(Door, 0, DoorSpeed);
  SFX_Controller::Instance->PlayGarageCloseSound();
}

}  // namespace Kerbside
