#pragma once

#include <span>

#include "engine/core/ref.h"
#include "engine/ui/control.h"
#include "mediation/namespace.h"

// What the demo's buttons are, and what each asks of the facade.
namespace Kerbside {

class ZV_Demo;

using DemoButtonField = Ref<Button> ZV_Demo::*;

struct DemoKitAction {
  DemoButtonField Target;
  void (*Action)(Zelvora& kit);
};

namespace DemoActions {

// Every button of the demo.
std::span<const DemoButtonField> AllButtons();
// Those that the start of the kit turns on.
std::span<const DemoButtonField> StartedButtons();
// Of every button that asks the facade for something, but those of the medium rectangle.
std::span<const DemoKitAction> KitActions();
// Those of both medium-rectangle sets, which are given their actions once the kit has started.
std::span<const DemoKitAction> MediumRectangleActions();

// Of the reset-consent button: the next start asks again, as on a first run.
void ForgetConsent();

}  // namespace DemoActions
}  // namespace Kerbside
