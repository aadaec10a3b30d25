#pragma once

#include <array>
#include <vector>

#include "engine/core/facility.h"
#include "engine/scene/component.h"

namespace Kerbside {

// Makes every callback of every component. Any callback may change anything, so each step looks at
// the state as it is now and not as it was when the step was planned.
class Lifecycle : public Facility<Lifecycle> {
 public:
  // Makes whichever of OnCreate, OnEnable and OnDisable the component is due. Safe to repeat.
  static void Sync(Component& component);
  // Ends its routines, then makes its last callbacks: OnDisable and OnDestroy, as far as they are
  // due.
  static void Retire(Component& component);
  static void Leave(Component& component, Pass pass);

  // Includes components that come into play during the call.
  void StartNewComponents();
  // In the order in which the components came into play. One that joins during the pass is first
  // called in the next.
  void RunPass(Pass pass);

  void AnnouncePause(bool isPaused);
  void AnnounceFocus(bool hasFocus);
  void AnnounceQuit();

 private:
  struct PassList {
    std::vector<Component*> Components;  // null where one has left
    bool HasGaps = false;
  };

  template <class... Arguments>
  static void Call(Component& component, const char* name,
                   void (Component::*callback)(Arguments...), Arguments... arguments);
  template <class... Arguments>
  static void Announce(const char* name, void (Component::*callback)(Arguments...),
                       Arguments... arguments);
  template <void (Component::*Callback)()>
  static void CallEach(const PassList& list, const char* name);

  static void SetInPlay(Component& component, bool isInPlay);
  void JoinPasses(Component& component);
  void CloseGaps(Pass pass);

  std::vector<Ref<Component>> _unstarted;
  std::array<PassList, PassCount> _passes;
};

}  // namespace Kerbside
