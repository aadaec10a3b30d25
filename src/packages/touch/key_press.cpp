/*
 * Plays a key press as a pointer landing and lifting at the middle of the object.
 */
#include "packages/touch/key_press.h"

#include "engine/input/input.h"
#include "engine/scripting.h"
#include "engine/ui/pointer_listener.h"
#include "engine/ui/pointer_router.h"
#include "engine/ui/ui_rect.h"

namespace Kerbside {

void KeyPress::OnFrame() {
  if (!Input::WasPressed(_key)) return;
  const PointerEvent event{.Position = Object().Find<UiRect>()->ScreenBounds().Centre()};
  // Whatever covers the middle blocks the key as it would a finger.
  if (ListenerAt(event.Position) != Object()) return;
  const Ref<PointerListener> listener = Object().Find<PointerListener>();
  listener->OnPointerDown(event);
  // Handling the press may have destroyed the listener, so it is tested again.
  if (listener) listener->OnPointerUp(event);
}

}  // namespace Kerbside
