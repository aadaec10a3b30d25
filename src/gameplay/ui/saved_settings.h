#pragma once

#include "engine/ui/control.h"

namespace Kerbside {

// Keeps exactly one of the three quality toggles on, by locking the chosen one.
class SettingToggleHandler final : public Component {
 public:
  // For each toggle's change. They neither apply the quality nor save it.
  void Set1() { KeepIfOn(0); }
  void Set2() { KeepIfOn(1); }
  void Set3() { KeepIfOn(2); }
  // Applies the saved quality, whatever the argument. It leaves that toggle's switching on to the
  // settings panel.
  void Set_ValueFromSaveData(int value);

  // Low, medium and high.
  Ref<Toggle> t1;
  Ref<Toggle> t2;
  Ref<Toggle> t3;

 private:
  Toggle& ToggleOf(int quality) const { return *(quality == 0 ? t1 : quality == 1 ? t2 : t3); }
  void KeepIfOn(int quality);
  void Keep(int quality);
};

// Puts the saved values into the settings panel when that is first shown.
class SetValuefromSaveData final : public Component {
 public:
  Ref<SettingToggleHandler> SettingToggle;
  int Graphicvalue = 0;

 private:
  void OnStart() override;
};

}  // namespace Kerbside
