#include "content/screens/purchase_controller.h"

#include "content/screens/screen_parts.h"
#include "content/store_products.h"
#include "engine/ui/spinner.h"
#include "engine/ui/ui_builder.h"
#include "gamekit/purchases/in_app_controller.h"
#include "gamekit/screens/level_selection.h"

namespace Kerbside {
namespace {

using Controller = TRN_InAppController;

// The level selection's button goes with its purchase, as the main menu's goes with remove-ads.
void HideUnlockLevels() {
  if (const Ref<TRN_LevelSelection> selection = FindInScenes<TRN_LevelSelection>())
    selection->UnlockAllLevels("");
}

struct Unlock {
  const char* ProductId;
  void (Controller::*Grant)();
  void (*Shown)() = nullptr;  // what the scene on screen makes of it
};

constexpr Unlock Unlocks[] = {
    {StoreProducts::RemoveAds, &Controller::GrantRemoveAds},
    {StoreProducts::UnlockLevels, &Controller::GrantAllLevels, &HideUnlockLevels},
    {StoreProducts::UnlockPlayers, &Controller::GrantAllPlayers},
};

// Over the shop and any ad, and under the store's own dialogs.
SceneObject& AddLoader(SceneObject& root) {
  const UiBuilder screen = UiBuilder::MakeScreen(root.AddChild("Loader"), ScreenOrder::Purchases);
  const UiBuilder cover = screen.AddBox("Cover", Theme::Scrim);
  const UiBuilder card = cover.AddPanel("Card").At(Anchor::Centre, {}, {360, 150});
  card.Add<Spinner>("Spinner", Theme::Accent).At(Anchor::Top, {0, -26}, {56, 56});
  card.AddLabel("Text", "Waiting for the store…", Theme::Body, Theme::MutedInk)
      .At(Anchor::Bottom, {0, 20}, {320, 40});
  return screen.Object();
}

}  // namespace

void BuildPurchaseController() {
  SceneObject& root = SceneObject::Create("InAppController");
  Controller& controller = root.Add<Controller>();
  controller.LoaderObject = AddLoader(root);
  for (const auto& [productId, grant, shown] : Unlocks) {
    NonConsumeableItem& item = controller.NonConsumeableItems.emplace_back();
    item.productId = productId;
    item.OnPurchaseComplete.Wire(controller, grant);
    if (shown) item.OnPurchaseComplete.Wire(shown);
  }
}

}  // namespace Kerbside
