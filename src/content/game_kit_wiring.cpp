/*
 * Fills the catalog with the kit's scenes, settings files, templates and a logo texture, and adds
 * a startup hook that installs local versions of the services. Wiring builds no scene: it stores
 * callables and paths under keys, to be used when a key is asked for.
 */
#include "content/game_kit_wiring.h"

#include "content/art/pictures.h"
#include "content/cars/car_builder.h"
#include "content/jobs/job_list.h"
#include "content/scenes/kept_objects.h"
#include "content/scenes/kit_scenes.h"
#include "content/screens/shop_goods.h"
#include "content/templates/rate_dialog_templates.h"
#include "content/templates/toast_template.h"
#include "engine/ui/ui_builder.h"
#include "gamekit/kit_enums.h"
#include "gamekit/screens/fade_system.h"
#include "packages/vehicle/vehicle_settings.h"
#include "services/backend/local_backend.h"
#include "services/native/local_billing.h"
#include "services/native/local_notification_center.h"
#include "services/native/local_system_ui.h"
#include "shared/shared_constants.h"

namespace Kerbside {
namespace {

// The enumerator's name becomes the catalog key. `FirstSceneName` spells one of them as text,
// "SplashScreen", so renaming that enumerator means changing both.
constexpr std::pair<Scenes, void (*)()> SceneBuilders[] = {
    {Scenes::SplashScreen, &BuildSplashScene},
    {Scenes::LoadingScreen, &BuildLoadingScene},
    {Scenes::MainMenu, &BuildMainMenuScene},
    {Scenes::LevelSelection, &BuildLevelSelectionScene},
    {Scenes::PlayerSelection, &BuildPlayerSelectionScene},
    {Scenes::GamePlay, &BuildGamePlayScene},
};

void BuildFader(SceneObject& root) {
  UiBuilder::MakeScreen(root, ScreenOrder::Fader).AddBox("Cover", Theme::Well);
  root.Add<CanvasGroup>();
}

void InstallServices() {
  SystemUi::Install<LocalSystemUi>("SystemUi");
  Billing::Install<LocalBilling>("Billing");
  LocalNotifications::Install<LocalNotificationCenter>("LocalNotifications");
  LocalBackend::Install(SharedConstants::CORE_URL());
}

}  // namespace

void AddGameKit(Catalog& catalog) {
  for (const auto& [scene, build] : SceneBuilders) {
    // The capture copies the function pointer, so the entry does not depend on the loop's
    // variables.
    catalog.Scenes[EnumName(scene)] = [build = build] {
      // This runs ahead of the builder each time one of these scenes is built, so it has to cope
      // with repeated calls.
      AddKeptObjects();
      build();
    };
  }
  // The key is the path that the settings type declares, and the value is the file that answers
  // it. The two may differ, as here, or be the same.
  catalog.SettingsFiles[VehicleSettings::ResourcePath] = "settings/vehicles.json";
  catalog.SettingsFiles[CarOrder::TuningPath] = CarOrder::TuningPath;
  catalog.SettingsFiles[JobPlan::ResourcePath] = JobPlan::ResourcePath;
  catalog.SettingsFiles[ShopGoods::ResourcePath] = ShopGoods::ResourcePath;
  catalog.SettingsFiles[StoreCatalogue::ResourcePath] = "settings/store.json";
  catalog.Templates[FadeSystem::TemplatePath] = &BuildFader;
  AddRateDialogTemplates(catalog);
  AddToastTemplate(catalog);
  catalog.Textures["QuorvikGames/BrandLogo/brindlemoor"] = &Pictures::BrindlemoorLogo;
  catalog.StartupHooks.push_back(&InstallServices);
}

}  // namespace Kerbside
