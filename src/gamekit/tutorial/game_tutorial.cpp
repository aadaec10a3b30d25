/*
 * Leads the player through numbered instructions, one number at a time. Each button press goes to
 * QueueInstruction, which undoes the step on screen, picks the next number and starts
 * ShowNextInstruction; that waits, then shows the steps with that number. The two share `count`,
 * which moves on before the wait and is read after it. InitializeTutorial has to come first, since
 * ResetParents works from the places recorded there.
 */
#include "gamekit/tutorial/game_tutorial.h"

#include <algorithm>
#include <optional>

#include "engine/ui/control.h"
#include "engine/ui/ui_rect.h"
#include "gamekit/settings/trn_settings.h"

namespace Kerbside {

GameTutorial::GameTutorial() : TimeScale(TRNSettings::GetDefaultTimeScale()) {}

void GameTutorial::OnStart() {
  InitializeTutorial();
  QueueInstruction();
}

void GameTutorial::InitializeTutorial() {
  TutorialPanel->SetActive(false);
  Delay = WaitSeconds(InstructionDelay);
  for (Tutorial& step : Instructions) {
    if (const Ref<Button> button = step.Instruction->FindInChildren<Button>(Inactive::Include)) {
      button->OnClick.Add(this, &GameTutorial::QueueInstruction);
    } else {
      Log::Error(Format("Tutorial step {0} has no button to move on with !", step.QueueID));
    }
    step.Instruction->SetActive(false);
    if (!step.TargetObject) continue;
    step.ParentCache = step.TargetObject->Parent();
    step.SiblingCache = step.TargetObject->SiblingIndex();
  }
}

void GameTutorial::QueueInstruction() {
  // `count` has already moved on during the wait, so a second press let through here would skip a
  // step.
  if (_nextStep.IsRunning()) return;
  // Restored before the wait, which runs in scaled time: a TimeScale of 0 would otherwise keep the
  // next step from coming.
  Clock::SetScale(TRNSettings::GetDefaultTimeScale());
  ResetParents();
  TutorialPanel->SetActive(false);
  const std::optional<int> next = NextQueueID();
  if (!next) return;  // that was the last
  count = *next;
  _nextStep = Run(ShowNextInstruction());
}

// Numbers missing from the order are passed over, or the dim would come up with nothing on it and
// no button to take it down.
std::optional<int> GameTutorial::NextQueueID() const {
  std::optional<int> next;
  for (const Tutorial& step : Instructions) {
    // With three steps numbered 1, 3 and 3, the first press goes from 1 to 3 and shows both; a
    // step numbered 5 would be above 3 and never come.
    if (step.QueueID > count && step.QueueID <= std::ssize(Instructions))
      next = std::min(step.QueueID, next.value_or(step.QueueID));
  }
  return next;
}

Routine GameTutorial::ShowNextInstruction() {
  co_await Delay;
  TutorialPanel->SetActive(true);
  Clock::SetScale(TimeScale);
  for (const Tutorial& step : Instructions) {
    const bool isShown = step.QueueID == count;
    step.Instruction->SetActive(isShown);
    if (isShown && step.TargetObject)
      step.TargetObject->FindOrAdd<UiRect>().MoveUnder(*TutorialPanel);
  }
}

void GameTutorial::ResetParents() {
  std::vector<const Tutorial*> lifted;
  for (const Tutorial& step : Instructions) {
    if (step.TargetObject && step.ParentCache && step.TargetObject->Parent() != step.ParentCache)
      lifted.push_back(&step);
  }
  // Lowest first, so that each goes back between the siblings it had.
  std::ranges::sort(lifted, {}, &Tutorial::SiblingCache);
  // If B and D are lifted from A B C D, their places are 1 and 3. B goes back first, giving A B C,
  // and only then is there a place 3 for D.
  for (const Tutorial* step : lifted) {
    step->TargetObject->FindOrAdd<UiRect>().MoveUnder(*step->ParentCache);
    step->TargetObject->SetSiblingIndex(step->SiblingCache);
  }
}

void GameTutorial::SpecifyIndex() {
  for (size_t index = 0; index < Instructions.size(); ++index)
    Instructions[index].QueueID = static_cast<int>(index) + 1;
}

}  // namespace Kerbside
