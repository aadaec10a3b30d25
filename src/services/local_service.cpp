/*
 * Turns each conduct into an answer: at once, after a wait, twice or not at all.
 */
#include "services/local_service.h"

namespace Kerbside {

void LocalService::AnswerLater(Conduct conduct, float seconds, Answer answer) {
  if (conduct == Conduct::FailInsideTheCall) return answer(false);
  if (conduct != Conduct::Stall) Run(Deliver(conduct, seconds, std::move(answer)));
}

Routine LocalService::Deliver(Conduct conduct, float seconds, Answer answer) {
  co_await WaitRealSeconds(seconds);
  // Only Fail answers false here; AnswerTwice says true both times.
  answer(conduct != Conduct::Fail);
  if (conduct != Conduct::AnswerTwice) co_return;
  co_await WaitNextFrame();
  answer(true);
}

}  // namespace Kerbside
