/*
 * Builds a level that is just a backdrop and two buttons. Delivering runs PlainJob::Complete,
 * which pays the reward and reports the objective as done; giving up calls GameLoose. Either press
 * also hides the controls.
 */
#include "content/scenes/plain_level.h"

#include "content/levels.h"
#include "content/screens/screen_parts.h"
#include "gamekit/game_manager.h"
#include "gamekit/level/game_controller.h"
#include "gamekit/level/job_controller.h"

namespace Kerbside {
namespace {

class PlainJob final : public Component, public IJobController {
 public:
  // The reward is recorded and saved before ObjectiveComplete, so whatever that call sets off can
  // already read it from CompletedJobReward.
  void Complete() {
    TRN_GameController& flow = *GameManager::Instance().GC;
    _paid = Reward;
    flow.SaveRewards(CurrencyTypes::Cash, Reward);
    flow.UpdateCash();
    GameManager::Instance().ObjectiveComplete();
  }

  // Empty until Complete has run, then 100.
  std::optional<int> CompletedJobReward() const override { return _paid; }
  void DestroyAdBreak() override {}

 private:
  static constexpr int Reward = 100;

  std::optional<int> _paid;
};

}  // namespace

void AddPlainLevel(TRN_GameController& flow) {
  const UiBuilder screen = UiBuilder::NewScreen("Street");
  AddBackdrop(screen);
  const Built<CanvasGroup> controls = screen.Add<CanvasGroup>("Controls");
  flow.Players = {{SceneObject::Create(PlayerName), controls}};

  const UiBuilder row =
      controls.AddRow("Buttons").At(Anchor::Centre, {0, -20}, {600, Theme::ControlHeight});
  Button& complete = *row.AddButton("Deliver", "Deliver the car", Emphasis::Primary);
  Button& giveUp = *row.AddButton("GiveUp", "Give up");
  complete.OnClick.Wire(flow.Object().Add<PlainJob>(), &PlainJob::Complete);
  giveUp.OnClick.Wire([] { GameManager::Instance().GameLoose(0); });
  // Hides both buttons after one press: a second Complete would pay another 100.
  for (Button* button : {&complete, &giveUp}) {
    button->OnClick.Wire(controls.Object(), [](SceneObject& it) { it.SetActive(false); });
  }
}

}  // namespace Kerbside
