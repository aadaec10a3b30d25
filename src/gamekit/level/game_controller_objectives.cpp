/*
 * Steps through the objectives of the played level with two counters: CompletedObjectives is the
 * index of the next one to complete, ObjectiveMarkerCount that of the next marker to show.
 * CountObjectives has to run before the first activation, and GameManager holds the count that
 * decides a win.
 */
#include "gamekit/game_manager.h"
#include "gamekit/level/game_controller.h"
#include "gamekit/optional_widgets.h"

namespace Kerbside {

void TRN_GameController::CountObjectives() {
  TotalObjectives = RemainingObjectives = static_cast<int>(PlayedLevel().Objectives.size());
  CompletedObjectives = 0;
  GameManager::Instance().Objectives = TotalObjectives;
  UpdateCash();
}

// Counted first, so that a listener may complete the next one.
void TRN_GameController::CompleteObjective() {
  // Keeps the index below in range when reports outnumber the objectives.
  if (CompletedObjectives == TotalObjectives) return;
  PlayedLevel().Objectives.at(CompletedObjectives++).OnObjectiveComplete.Raise();
}

void TRN_GameController::MoveToNextObjective() {
  RemainingObjectives = GameManager::Instance().Objectives;
  if (PlayedLevel().Objectives.empty()) {
    return Log::Warning("No Objectives have been defined in the inspector !");
  }
  ActivateObjective();
}

void TRN_GameController::ActivateObjective() {
  const std::vector<ObjectivesInfo>& objectives = PlayedLevel().Objectives;
  // With three objectives and a count of 1, marker 0 goes and marker 1 comes. At a count of 3,
  // marker 2 goes and nothing follows.
  if (ObjectiveMarkerCount > 0) Hide(objectives.at(ObjectiveMarkerCount - 1).ObjectiveMarker);
  if (ObjectiveMarkerCount == std::ssize(objectives)) return;
  Show(objectives.at(ObjectiveMarkerCount).ObjectiveMarker);
  ObjectiveInstruction();
}

void TRN_GameController::ObjectiveInstruction() {
  Write(Interface.ObjectiveText, PlayedLevel().Objectives.at(ObjectiveMarkerCount).Instruction);
  ++ObjectiveMarkerCount;
  // Survival has a switch of its own.
  if (EnableBriefing && CompletedObjectives == 0 && !IsSurvivalMode()) ShowBrief(Level());
}

void TRN_GameController::ShowBrief(const LevelData& level) {
  Write(Interface.BriefingText, level.LevelBrief);
  Show(Interface.LevelBrief);
  // The time scale slows the scene and the play state stops the timer, so HideLevelBrief has to
  // undo both.
  SetPauseTimeScale();
  GameManager::Instance().PauseTimer();
}

void TRN_GameController::HideLevelBrief() {
  SetDefaultTimeScale();
  ButtonPressedSFX();
  GameManager::Instance().ResumeTimer();
  Hide(Interface.LevelBrief);
}

}  // namespace Kerbside
