/*
 * Follows each press from landing to release and tells the listeners of one object at a time about
 * it. A press is stored with the object found under it, and later frames go to that object, not to
 * what is under the pointer by then; only a drag can hand it on, to an ancestor. Hover and the
 * wheel come after the presses and look up their object afresh.
 */
#include "engine/ui/pointer_router.h"

#include <algorithm>
#include <functional>
#include <utility>

#include "engine/core/screen.h"
#include "engine/ui/layout.h"
#include "engine/ui/pointer_listener.h"

namespace Kerbside {
namespace {

// How far a press may wander and still be a click, as a share of the screen's height.
constexpr float DragThreshold = 0.015f;

// A listener must also be a Component: the cast to a reference throws for one that is not.
bool IsInPlay(const PointerListener& listener) {
  return dynamic_cast<const Component&>(listener).IsInPlay();
}

// The nearest of `object` and its ancestors with a listener in play that `accepts`.
template <class Accepts>
Ref<SceneObject> Nearest(Ref<SceneObject> object, const Accepts& accepts) {
  // Starts with the object itself, and ends with null when it runs off the top of the hierarchy.
  for (; object; object = object->Parent()) {
    bool isFound = false;
    object->ForEach<PointerListener>([&](const PointerListener& listener) {
      isFound |= IsInPlay(listener) && accepts(listener);
    });
    if (isFound) break;
  }
  return object;
}

// May be the target itself, when one of its own listeners wants drags.
Ref<SceneObject> HeirOf(const Ref<SceneObject>& target) {
  return Nearest(target, std::mem_fn(&PointerListener::WantsDrags));
}

enum class Audience { InPlay, All };

// Listeners may change anything, so each is looked up afresh.
template <class Call>
void Tell(const Ref<SceneObject>& object, Audience audience, const Call& call) {
  // Finds the listener numbered `turn` anew each time, so no pointer to a listener is held across
  // a call. The object is tested again as well before each turn.
  for (int turn = 0; object; ++turn) {
    PointerListener* listener = nullptr;
    int index = 0;
    object->ForEach<PointerListener>([&](PointerListener& each) {
      if (index++ == turn) listener = &each;
    });
    if (!listener) return;
    if (audience == Audience::All || IsInPlay(*listener)) {
      Guarded("a pointer listener", [&] { call(*listener); });
    }
  }
}

void TellDown(const Ref<SceneObject>& object, const PointerEvent& event) {
  Tell(object, Audience::InPlay, [&](PointerListener& listener) { listener.OnPointerDown(event); });
}

// Goes to listeners out of play too, so that one disabled during a press still hears its end.
void TellUp(const Ref<SceneObject>& object, const PointerEvent& event) {
  Tell(object, Audience::All, [&](PointerListener& listener) { listener.OnPointerUp(event); });
}

}  // namespace

Ref<SceneObject> ListenerAt(Vec2 pixel) {
  Ref<SceneObject> object =
      Nearest(Layout::HitTest(pixel), [](const PointerListener&) { return true; });
  const std::optional<Placement> placement = object ? PlacementOf(*object) : std::nullopt;
  // An object that is not interactable yields null; the search does not go on to its ancestors.
  return placement && placement->IsInteractable ? object : nullptr;
}

void PointerRouter::Dispatch() {
  for (const Pointer& pointer : Input::Pointers()) {
    if (pointer.WasPressed) {
      // Stored even when there is no target. The finger then stays bound to nothing, and sliding
      // onto a widget later does not press it.
      _presses.push_back({pointer.Finger, pointer.Position, ListenerAt(pointer.Position)});
      const Ref<SceneObject> target = _presses.back().Target;
      // Comes before the press itself, so a list stops its fling even when the finger lands on a
      // button inside it.
      Tell(HeirOf(target), Audience::InPlay, std::mem_fn(&PointerListener::OnPressWithin));
      TellDown(target, {pointer.Finger, pointer.Position});
    } else if (const auto press = std::ranges::find(_presses, pointer.Finger, &Press::Finger);
               press != _presses.end()) {
      Follow(*press, pointer);
      if (pointer.WasReleased) _presses.erase(press);
    }
  }
  UpdateHover();
  TurnWheel();
}

void PointerRouter::Follow(Press& press, const Pointer& pointer) {
  PointerEvent event{pointer.Finger, pointer.Position, pointer.Motion};
  if (pointer.Motion != Vec2(0)) {
    // Measured straight from where the press began, not along the path. On a screen 1000 pixels
    // high, the press is passed on beyond 15 pixels.
    const float travel =
        glm::distance(pointer.Position, press.Start) / static_cast<float>(Screen::Size().y);
    const Ref<SceneObject> heir = HeirOf(press.Target);
    if (travel > DragThreshold && heir && heir != press.Target) {
      // The target changes before the listeners run. The old one hears a release with IsClick
      // still false, so it does not count as clicked. The heir hears a press and then, below, this
      // frame's motion. While it wants drags it is its own heir, so the press stays with it.
      TellUp(std::exchange(press.Target, heir), event);
      TellDown(heir, event);
    }
    Tell(press.Target, Audience::InPlay,
         [&](PointerListener& listener) { listener.OnPointerDrag(event); });
  }
  if (pointer.WasReleased && press.Target) {
    // A press that was handed on is compared with its new target, not with the object it landed
    // on.
    event.IsClick = !pointer.WasCancelled && ListenerAt(pointer.Position) == press.Target;
    TellUp(press.Target, event);
  }
}

void PointerRouter::UpdateHover() {
  // A mouse at rest over nothing costs no layout.
  const bool hasMoved =
      std::exchange(_hoverPosition, Input::PointerPosition()) != Input::PointerPosition();
  // While something is hovered the lookup runs in each frame, since the widget may move away from
  // a mouse at rest. A release also calls for one.
  if (!hasMoved && !_hovered && !Input::WasReleased(MouseButton::Primary)) return;
  const Ref<SceneObject> hovered =
      Input::IsMouseInUse() ? ListenerAt(Input::PointerPosition()) : nullptr;
  if (hovered == _hovered) return;
  // The old object is told first, and out of play too, so that its hover ends. _hovered already
  // holds the new one by then.
  Tell(std::exchange(_hovered, hovered), Audience::All,
       [](PointerListener& listener) { listener.OnPointerHover(false); });
  Tell(hovered, Audience::InPlay, [](PointerListener& listener) { listener.OnPointerHover(true); });
}

void PointerRouter::TurnWheel() {
  if (Input::WheelNotches() == 0) return;
  bool isTaken = false;
  for (Ref<SceneObject> object = ListenerAt(Input::PointerPosition()); object && !isTaken;) {
    // Taken before the listeners run, since they may change the hierarchy.
    const Ref<SceneObject> parent = object->Parent();
    Tell(object, Audience::InPlay,
         [&](PointerListener& listener) { isTaken |= listener.OnWheel(Input::WheelNotches()); });
    object = parent;
  }
}

}  // namespace Kerbside
