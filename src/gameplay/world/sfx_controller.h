#pragma once

#include "engine/audio/sound_source.h"

namespace Kerbside {

// The sounds of the scene's cars and garage, which may overlap. A missing clip is silence. A second
// one destroys its object.
class SFX_Controller final : public Component {
 public:
  static inline Ref<SFX_Controller> Instance;

  void PlayGlassBreak() { Source->PlayOnce(GlassBreak); }
  void PlayCarAlarm() { Source->PlayOnce(CarAlarm); }
  void PlayDoorOpenSound() { Source->PlayOnce(DoorOpen); }
  void PlayDoorCloseSound() { Source->PlayOnce(DoorClose); }
  void PlayWireCut() { Source->PlayOnce(WireCut); }
  void PlaySparkSound() { Source->PlayOnce(SparkSound); }
  void PlayGarageOpenSound() { Source->PlayOnce(GarageOpen); }
  void PlayGarageCloseSound() { Source->PlayOnce(GarageClose); }

  SharedClip WireCut;
  SharedClip SparkSound;
  SharedClip DoorOpen;
  SharedClip DoorClose;
  SharedClip CarAlarm;
  SharedClip GlassBreak;
  SharedClip GarageOpen;
  SharedClip GarageClose;

  Ref<SoundSource> Source;

 private:
  void OnCreate() override;
};

}  // namespace Kerbside
