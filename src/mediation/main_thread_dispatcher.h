#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "mediation/namespace.h"

namespace Kerbside::QuorvikGames::Zelvora {

// The one place where a service's callback crosses over to the main thread.
class ZV_MainThreadDispatcher final : public Component {
 public:
  // A start-up hook: the calling thread becomes the main one.
  static void Initialize();
  // Forgets the main thread, and drops what is queued.
  static void ResetStatics();

  // From any thread, without a lock. On the main thread the action runs at once; from any other, or
  // before Initialize, it runs in the next frame, in the order of posting. An exception is logged.
  static void Post(std::function<void()> action);

 private:
  void OnFrame() override;
};

}  // namespace Kerbside::QuorvikGames::Zelvora
