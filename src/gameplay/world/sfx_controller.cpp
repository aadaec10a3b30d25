/*
 * Makes the first controller created the shared Instance, and gives it a source to play through.
 */
#include "gameplay/world/sfx_controller.h"

#include "engine/scripting.h"

namespace Kerbside {

void SFX_Controller::OnCreate() {
  if (Instance) {
    Destroy(Ref(Object()));
  } else {
    Instance = this;
  }
  Source = Object().FindOrAdd<SoundSource>();
}

}  // namespace Kerbside
