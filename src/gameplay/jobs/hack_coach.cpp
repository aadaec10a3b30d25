/*
 * Turns the gauge and state of the hack into one line of advice and one colour each frame. Once
 * the hack has stopped, time left on its clock with the job still running means success, because a
 * failure empties the clock or follows the job's end.
 */
#include "gameplay/jobs/hack_coach.h"

#include "gameplay/jobs/job_controller.h"
#include "gameplay/jobs/tap_to_hack.h"

namespace Kerbside {

void HackCoach::OnFrame() {
  using LM::TapToHack;
  const TapToHack& hack = *Object().Find<TapToHack>();
  const float gauge = hack.SliderFill->Value();
  const bool isLow = gauge < TapToHack::WindowLow;
  const bool isHigh = gauge > TapToHack::WindowHigh;
  const bool isIn = hack.Timer > 0 && LM::LM_GameController::Instance->JobRunning;
  Advice->SetText(hack.Stop ? (isIn ? "You are in" : "Locked out")
                  : isLow   ? "Tap faster"
                  : isHigh  ? "Ease off"
                            : "Keep it there");
  Advice->Ink = Level->Tint = isLow ? Low : isHigh ? High : Within;
}

}  // namespace Kerbside
