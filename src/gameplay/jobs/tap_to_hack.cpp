/*
 * Plays the hack from the phone's start to a taken car or a lost job. Taps set Type, OnFrame moves
 * the gauge by it, and the BuildText routine types one character per step while the gauge is in
 * its window. GameTimer counts down beside them and fails the job at zero. Stop is shared by all
 * of these: whichever ending comes first sets it, and the gauge and the typing then cease.
 */
#include "gameplay/jobs/tap_to_hack.h"

#include "engine/scripting.h"
#include "engine/tween/tween.h"
#include "gameplay/jobs/countdown.h"
#include "gameplay/jobs/job_controller.h"

namespace Kerbside::LM {
namespace {

// Each second.
constexpr float Rise = 0.4f;
// A tap lifts the gauge for 0.1 seconds, by 0.04, and 0.2 seconds of sinking take that back. One
// tap every 0.3 seconds therefore holds it level, and faster tapping raises it.
constexpr float Fall = 0.2f;
// Seconds.
constexpr double TapLasts = 0.1;
constexpr double TypingStep = 0.03;
constexpr double SuccessShown = 1.5;

// In bytes, of the UTF-8 character that `text` begins with.
size_t FirstCharacterLength(std::string_view text) {
  // Bytes of the form 10xxxxxx continue a character, so they are taken along with the first. An é,
  // stored as C3 A9, gives 2, and the label never receives half a character.
  size_t length = 1;
  while (length < text.size() && (text[length] & 0xC0) == 0x80) ++length;
  return length;
}

}  // namespace

void TapToHack::OnStart() {
  Player = LM_GameController::Instance->Player->Find<Occupant>();
  if (TextFile) WordToType = *TextFile;
  if (WordToType.empty()) Log::Error("The hack has no text to type, and ends at its first step.");
  // The repeating call below has no delay, and its first tick takes the added second off again: a
  // TimerStart of 60 begins at 61 and is then counted from 60.
  Timer = TimerStart + 1;
  ShowTimer();
  SliderFill->SetValue(0);
  // The job may have been lost while the phone came up.
  if (!LM_GameController::Instance->JobRunning) return Abandon();
  Run(BuildText());
  CallEvery("GameTimer", 0, 1, [this] { GameTimer(); });
  LM_GameController::PrintMessage("Hack Initiated ~ Called by " + TypeName());
}

void TapToHack::OnPointerDown(const PointerEvent&) {
  Type = true;
  CallAfter("DontType", TapLasts, [this] { DontType(); });
}

void TapToHack::OnFrame() {
  if (Stop) return;
  if (!LM_GameController::Instance->JobRunning) return Abandon();
  SliderFill->SetValue(SliderFill->Value() + (Type ? Rise : -Fall) * Clock::Delta());
}

// Leaves without calling JobFail, because this is reached only when the job has already ended.
void TapToHack::Abandon() {
  Stop = true;
  CancelCalls();
  Tween::MoveLocal(Object(), Hidden, SlideSeconds);
  LM_GameController::PrintMessage("Hack Abandoned ~ Called by " + TypeName());
}

// The text is read afresh at each step: it may have been given another one during the wait.
Routine TapToHack::BuildText() {
  size_t typed = 0;  // bytes of WordToType
  while (!Stop) {
    const float gauge = SliderFill->Value();
    if (gauge >= WindowLow && gauge <= WindowHigh) {
      SliderValueText->SetText(Format("{0:00}", gauge));
      Log::Info("Enter");
      // Tested before typing, so the end takes one more step within the window after the last
      // character: three characters need four steps. Outside the window nothing is typed, but
      // nothing is lost either.
      if (typed >= WordToType.size()) {
        Stop = true;
        CancelCalls();
        Run(HackComplete());
        LM_GameController::PrintMessage("Hack Complete ~ Called by " + TypeName());
        co_return;
      }
      const std::string_view left = std::string_view(WordToType).substr(typed);
      const size_t length = FirstCharacterLength(left);
      ScreenText->SetText(ScreenText->Text() + std::string(left.substr(0, length)));
      typed += length;
    }
    co_await WaitSeconds(TypingStep);
  }
}

void TapToHack::GameTimer() {
  if (IsGamePaused()) return;
  --Timer;
  ShowTimer();
  if (Timer > 0) return;

  CancelCalls();
  // Stop must be set before JobFail clears JobRunning, or the next OnFrame would take the ended
  // job as a reason to abandon the hack as well.
  Stop = true;
  Tween::MoveLocal(Object(), Hidden, SlideSeconds);
  LM_GameController::PrintMessage("Hack Fail ~ Called by " + TypeName());
  LM_GameController::Instance->JobFail();
}

void TapToHack::ShowTimer() {
  minutes = Timer / 60;
  seconds = Timer % 60;
  TimerText->SetText(ClockText(minutes, seconds));
}

// The finished text stays up for 1.5 seconds and the panel then slides for 0.5. The job's own
// clock runs on meanwhile, which is why JumpStartCar asks again whether the job is running.
Routine TapToHack::HackComplete() {
  co_await WaitSeconds(SuccessShown);
  Tween::MoveLocal(Object(), Hidden, SlideSeconds).OnComplete(this, &TapToHack::JumpStartCar);
}

void TapToHack::JumpStartCar() {
  LM_GameController& jobs = *LM_GameController::Instance;
  if (!Player || !Vehicle) return Log::Info("Player OR Vehicle not found");
  if (!jobs.JobRunning) return;
  // The player has to be seated before VehicleTaken, which looks for the car above the player to
  // give the police their target.
  Player->Enter(*Vehicle);
  jobs.PlayerControls->SetActive(false);
  jobs.ToggleCarControls(true);
  jobs.VehicleTaken();
}

}  // namespace Kerbside::LM
