#pragma once

#include "engine/audio/sound_source.h"

namespace Kerbside {

// What the garage plays: tools, the paint can, the till and the doors of the car, and the tyres of
// a racing car. All are heard wherever the camera is.
struct GarageSounds {
  Ref<SoundSource> Unmount;
  Ref<SoundSource> Mount;
  Ref<SoundSource> Error;
  Ref<SoundSource> DoorClose;
  Ref<SoundSource> DoorOpen;
  Ref<SoundSource> Skid;  // a loop
  Ref<SoundSource> Buy;
  Ref<SoundSource> Spray;
};

// Each is a source of its own on `object`, so that one never cuts another short.
GarageSounds AddGarageSounds(SceneObject& object);

}  // namespace Kerbside
