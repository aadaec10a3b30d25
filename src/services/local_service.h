#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace Kerbside {

// How a local service answers one kind of call. All but the first are for tests.
enum class Conduct { Sound, Fail, FailInsideTheCall, Stall, AnswerTwice };

// Base of what does an outside service's job on this machine.
class LocalService : public Component {
 protected:
  // (mayDoItsJob): false when the conduct is to fail.
  using Answer = std::function<void(bool)>;

  // After that many real seconds, and no sooner than the next frame, unless the conduct says
  // otherwise.
  void AnswerLater(Conduct conduct, float seconds, Answer answer);

 private:
  Routine Deliver(Conduct conduct, float seconds, Answer answer);
};

}  // namespace Kerbside
