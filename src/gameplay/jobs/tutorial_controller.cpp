/*
 * Leads the player through the panel's children one at a time, then starts the job loop. OnStart
 * hides every step, wires the buttons and shows the first. Each press fades the current step out,
 * and the end of that fade brings in the next. The last button instead saves that the tutorial is
 * done, fades out the step and then the panel, and calls StartGame.
 */
#include "gameplay/jobs/tutorial_controller.h"

#include "engine/scripting.h"
#include "engine/tween/tween.h"
#include "gamekit/save/save_data.h"
#include "gamekit/save/save_system.h"
#include "gameplay/jobs/job_controller.h"

namespace Kerbside::LM {

void TutorialController::OnStart() {
  ChildCount = Object().ChildCount();
  SelfPanel = Object().FindOrAdd<CanvasGroup>();
  LM_GameController::ToggleCanvasGroup(*SelfPanel, false);
  GetChilds();

  if (!SaveData::Instance().Tutorial) {
    LM_GameController::PrintMessage("Tutorials Already Completed!  ~ Called by " + TypeName());
    return Object().SetActive(false);
  }
  if (Childs.empty()) {
    Log::Error("The tutorial has no steps, and is skipped.");
    return TurnOffObject(Object());
  }
  LM_GameController::PrintMessage("Tutorials Started!  ~ Called by " + TypeName());
  FadeIn(*SelfPanel);
  SetListenerToChilds();
  Next();
}

void TutorialController::GetChilds() {
  Childs = Object().Children();
  for (const Ref<SceneObject>& step : Childs) {
    // FindOrAdd gives each step a CanvasGroup here, which StepAt later reads without a test.
    // GetChilds must therefore run before any step is shown.
    LM_GameController::ToggleCanvasGroup(step->FindOrAdd<CanvasGroup>(), false);
    step->SetActive(false);
  }
}

void TutorialController::SetListenerToChilds() {
  for (const Ref<SceneObject>& step : Childs) {
    // The steps were just switched off by GetChilds, so the search has to include inactive objects
    // to find their buttons.
    const Ref<Button> button = step->FindInChildren<Button>(Inactive::Include);
    if (!button) continue;
    if (step != Childs.back()) {
      button->OnClick.Add(this, &TutorialController::Next);
    } else {
      // The last button loses its other listeners first, so that a press does nothing but end the
      // tutorial. With three steps, the first two lead to Next and the third to EndTutorial.
      button->OnClick.RemoveAllListeners();
      button->OnClick.Add(this, &TutorialController::EndTutorial);
    }
  }
}

// Counts the steps shown so far. The first call shows step 0 and leaves 1; the second swaps step 0
// for step 1 and leaves 2. The last button isn't wired to Next, which keeps the index within
// Childs.
void TutorialController::Next() {
  if (currentTutorial == 0) {
    StartTutorial();
  } else {
    ToggleCanvasGroup(StepAt(currentTutorial - 1), StepAt(currentTutorial));
  }
  ++currentTutorial;
}

void TutorialController::StartTutorial() { FadeIn(StepAt(0)); }

void TutorialController::ToggleCanvasGroup(CanvasGroup& turnOff, CanvasGroup& turnOn) {
  // The handler keeps its own Refs, because with a fade it runs after this call has returned.
  FadeOut(turnOff, {this, [this, off = Ref(turnOff), on = Ref(turnOn)] { TurnOnNext(*off, *on); }});
}

void TutorialController::TurnOnNext(CanvasGroup& turnOff, CanvasGroup& turnOn) {
  turnOff.Object().SetActive(false);
  FadeIn(turnOn);
}

void TutorialController::EndTutorial() {
  // Saved before the fades, so that leaving the game during them doesn't bring the tutorial back.
  SaveData::Instance().Tutorial = false;
  TRN_SaveSystem::SaveProgress();
  FadeOut(StepAt(ChildCount - 1), {this, [this] { TurnOffTutorial(*Childs.back()); }});
}

// The panel starts to fade only when the last step has gone, and the job loop starts only when the
// panel has.
void TutorialController::TurnOffTutorial(SceneObject& step) {
  step.SetActive(false);
  FadeOut(*SelfPanel, {this, [this] { TurnOffObject(Object()); }});
}

void TutorialController::TurnOffObject(SceneObject& panel) {
  LM_GameController::PrintMessage("Tutorials Completed!  ~ Called by " + TypeName());
  LM_GameController::Instance->StartGame();
  panel.SetActive(false);
}

CanvasGroup& TutorialController::StepAt(int index) const {
  return *Childs.at(index)->Find<CanvasGroup>();
}

void TutorialController::FadeIn(CanvasGroup& group) const {
  // Activated first, since the object was switched off and would otherwise stay unseen whatever
  // its opacity.
  group.Object().SetActive(true);
  group.IsInteractable = group.BlocksPointer = true;
  if (UseFade) {
    Tween::Fade(group, 1, FadeSpeed);
  } else {
    group.SetOpacity(1);
  }
}

void TutorialController::FadeOut(CanvasGroup& group, const Handler<>& then) const {
  // Input ends before the fade does, so a second press on the same step can't advance the tutorial
  // twice.
  group.IsInteractable = group.BlocksPointer = false;
  if (UseFade) {
    Tween::Fade(group, 0, FadeSpeed).OnComplete(then);
  } else {
    group.SetOpacity(0);
    // Without fading, the follow-up runs inside this call, so the whole change is over when it
    // returns.
    then();
  }
}

}  // namespace Kerbside::LM
