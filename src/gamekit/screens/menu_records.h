/*
 * Plain records that the menu screens read to find their widgets and characters. Only
 * PlayerAttributesS has logic: it turns its purchase type into yes-or-no answers about the ways to
 * unlock a character.
 */
#pragma once

#include <string>
#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/ui/control.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "gamekit/kit_enums.h"

// What a scene tells the menus. Any reference may be left empty.
namespace Kerbside::QuorvikInteractive::Tarnwick::Controllers {

// The main menu's buttons.
struct MainMenu_UI {
  Ref<SceneObject> LevelsButton;
  Ref<SceneObject> SurvivalButton;
  Ref<SceneObject> SandboxButton;
  // TRN_MainMenu opens and closes the ExitScreen field of its own, not this one.
  Ref<SceneObject> ExitScreen;
  Ref<SceneObject> RateUs;
  Ref<SceneObject> Share;
  // Hidden by the main menu when advertisements are disabled in the settings.
  Ref<SceneObject> MoreGames;
  Ref<SceneObject> Reset;
  // Shown or hidden by CheckForPurchase, according to the RemoveAds flag in SaveData.
  Ref<SceneObject> RemoveAds;
  Ref<SceneObject> RestorePurchases;
  Ref<SceneObject> Facebook;
  Ref<SceneObject> Youtube;
  Ref<SceneObject> Instagram;
};

// The player selection's widgets.
struct Selection_UI {
  Ref<Label> PlayerName;
  Ref<Label> PlayerInfoText;
  Ref<SceneObject> PlayerInfoObject;
  Ref<Label> CoinsAmount;
  Ref<Button> PurchaseButton_Virtual;
  Ref<Label> PurchaseAmount_Virtual;
  std::vector<Ref<Image>> AtrributeFillBars;
  Ref<Button> PlayLevel;
  Ref<Button> NextPlayer;
  Ref<Button> PreviousPlayer;
  Ref<SceneObject> UnlockPlayers;
};

// A character that can be chosen, and its price.
struct PlayerAttributesS {
  // The reference points into this record and is valid only as long as the record is.
  const std::string& GetPlayerName() const { return PlayerName; }
  bool LevelBasedUnlock() const { return PurchaseType == ItemPurchaseTypes::LevelBased; }
  bool VirtualItemBasedUnlock() const { return IsSoldAs(ItemPurchaseTypes::VirtualItem); }
  bool CurrencyBasedUnlock() const { return IsSoldAs(ItemPurchaseTypes::CurrencyItem); }

  std::string PlayerName;
  Ref<SceneObject> PlayerObject;
  std::string PlayerInfo;
  std::vector<int> Attributes;
  // With None, all three unlock questions answer false.
  ItemPurchaseTypes PurchaseType = ItemPurchaseTypes::None;
  int VirtualItemPrice = 0;
  Ref<SceneObject> CurrencyButton;
  int LevelRequired = 0;

 private:
  bool IsSoldAs(ItemPurchaseTypes way) const {
    // The combined type counts as both ways: for VirtualOrCurrencyItem, VirtualItemBasedUnlock and
    // CurrencyBasedUnlock are both true, while LevelBasedUnlock stays false.
    return PurchaseType == way || PurchaseType == ItemPurchaseTypes::VirtualOrCurrencyItem;
  }
};

}  // namespace Kerbside::QuorvikInteractive::Tarnwick::Controllers
