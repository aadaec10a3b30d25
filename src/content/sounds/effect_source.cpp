#include "content/sounds/effect_source.h"

#include "engine/scripting.h"
#include "gamekit/audio/sfx_controller.h"

namespace Kerbside {

SoundSource& AddEffectSource(SceneObject& object) {
  SoundSource& source = object.Add<SoundSource>();
  // In the first scene of a run the controller is built, but not yet created.
  const Ref<TRN_SFXController> audio =
      TRN_SFXController::Instance ? TRN_SFXController::Instance : FindInScenes<TRN_SFXController>();
  if (audio) {
    source.Output = audio->SoundMixer;
    source.OutputGains = {TRN_SFXController::EffectsGain};
  }
  return source;
}

}  // namespace Kerbside
