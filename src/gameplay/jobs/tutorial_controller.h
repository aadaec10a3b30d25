#pragma once

#include <vector>

#include "engine/core/handler.h"
#include "engine/ui/canvas.h"

namespace Kerbside::LM {

// On a panel whose children are the steps of the first-play tutorial, each with a button. It runs
// while the saved flag says so, and its end starts the job loop.
class TutorialController final : public Component {
 public:
  void Next();
  void StartTutorial();
  void EndTutorial();
  void ToggleCanvasGroup(CanvasGroup& turnOff, CanvasGroup& turnOn);
  void TurnOnNext(CanvasGroup& turnOff, CanvasGroup& turnOn);
  void TurnOffTutorial(SceneObject& step);
  void TurnOffObject(SceneObject& panel);
  void GetChilds();
  void SetListenerToChilds();

  bool UseFade = true;
  float FadeSpeed = 0.5f;  // seconds

  int ChildCount = 0;
  Ref<CanvasGroup> SelfPanel;
  std::vector<Ref<SceneObject>> Childs;
  int currentTutorial = 0;  // the next to be shown

 private:
  void OnStart() override;

  CanvasGroup& StepAt(int index) const;
  void FadeIn(CanvasGroup& group) const;
  void FadeOut(CanvasGroup& group, const Handler<>& then) const;
};

}  // namespace Kerbside::LM
