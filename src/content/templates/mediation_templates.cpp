/*
 * Registers functions that build the ad screens, keyed by template path. Each builder fills the
 * root object it is given, so nothing is made until the catalog's entry is called. The spotlight's
 * templates are added through their own function.
 */
#include "content/templates/mediation_templates.h"

#include "content/templates/spotlight_templates.h"
#include "engine/ui/spinner.h"
#include "engine/ui/ui_builder.h"
#include "mediation/ad_break.h"
#include "mediation/template_paths.h"

namespace Kerbside {
namespace {

// Its parts are placed from the centre and the cover sets no size, so one layout serves both
// orientations.
void BuildAdLoader(SceneObject& root) {
  const UiBuilder cover =
      UiBuilder::MakeScreen(root, ScreenOrder::AdLoader).AddBox("Cover", Theme::Well);
  cover.Add<Spinner>("Spinner", Theme::Accent).At(Anchor::Centre, {0, 36}, {72, 72});
  cover.AddLabel("Text", "Loading ad…", Theme::Body, Theme::MutedInk)
      .At(Anchor::Centre, {0, -44}, {400, 40});
}

// Under the banner, and without a raycaster: the player drives on through the countdown.
void BuildAdBreak(SceneObject& root) {
  root.Add<Canvas>(ScreenOrder::Notices);
  const UiBuilder panel = UiBuilder(root).AddPanel("Panel").At(Anchor::Top, {0, -150}, {380, 64});
  panel.AddPicture("Icon", {.Icon = Icons::Timer}, Theme::Accent)
      .At(Anchor::Left, {22, 0}, {32, 32});

  ZV_AdBreak& adBreak = root.Add<ZV_AdBreak>();
  // The component sits on the root and is handed the panel and its label, which starts empty. The
  // label begins at 60, clear of the icon that ends at 54.
  adBreak.adBreakPanel = panel.Object();
  adBreak.adBreakText = panel.AddLabel("Text", "", Theme::Action).Stretched({60, 4, 20, 4});
}

}  // namespace

void AddMediationTemplates(Catalog& catalog) {
  catalog.Templates[AdLoaderTemplatePath(Orientation::Landscape)] = &BuildAdLoader;
  catalog.Templates[AdLoaderTemplatePath(Orientation::Portrait)] = &BuildAdLoader;
  catalog.Templates[AdBreakTemplatePath] = &BuildAdBreak;
  AddSpotlightTemplates(catalog);
}

}  // namespace Kerbside
