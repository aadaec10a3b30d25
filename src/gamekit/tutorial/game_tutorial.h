#pragma once

#include <optional>
#include <vector>

#include "engine/scripting.h"

namespace Kerbside {

// One step of a GameTutorial, filled in by the scene.
struct Tutorial {
  int QueueID = 0;  // the step's place in the order, from 1; steps that share one show together
  // The step's text, with the button that moves on. Shown only while the step is.
  Ref<SceneObject> Instruction;
  // A widget under a canvas, lifted above the panel while the step is shown. May be null.
  Ref<SceneObject> TargetObject;
  // Where TargetObject belongs, recorded at the start.
  Ref<SceneObject> ParentCache;
  int SiblingCache = 0;
};

// A dimming panel that shows one instruction at a time and lifts the widget that it talks about
// above the dim. Each instruction's button moves on to the next, which comes InstructionDelay
// after the press. While an instruction is shown the time scale is TimeScale, and between them the
// kit's default. It runs once, from its start.
class GameTutorial final : public Component {
 public:
  GameTutorial();

  // Hides the panel and the instructions, hears each instruction's first button, and records where
  // each target belongs.
  void InitializeTutorial();
  // Hides the panel, with the instructions that belong under it, puts the targets back, and brings
  // on the next, if there is one: the lowest QueueID above the
  // last one shown and no higher than the number of steps. A press while the next is on its way
  // does nothing.
  void QueueInstruction();
  Routine ShowNextInstruction();
  // Each target goes back to its place under its own parent, keeping its place on the screen.
  void ResetParents();
  // Numbers the steps in the order of the list. For setting up a scene.
  void SpecifyIndex();

  float InstructionDelay = 1;  // scaled seconds
  float TimeScale;             // the kit's default unless the scene sets one
  std::vector<Tutorial> Instructions;
  Ref<SceneObject> TutorialPanel;

 private:
  void OnStart() override;
  // Of the steps yet to come, up to the number of steps; none when the tutorial is over.
  std::optional<int> NextQueueID() const;

  int count = 0;  // the QueueID shown last
  Wait Delay = WaitSeconds(1);
  RoutineHandle _nextStep;
};

}  // namespace Kerbside
