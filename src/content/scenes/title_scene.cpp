/*
 * Builds the title screen: a skyline with the game's name and tagline above the centre, a button
 * that quits the application, and the version in the lower right corner.
 */
#include "content/scenes/title_scene.h"

#include "content/art/skyline.h"
#include "engine/core/application.h"
#include "engine/core/format.h"
#include "engine/ui/ui_builder.h"

namespace Kerbside {

void BuildTitleScene() {
  const UiBuilder screen = UiBuilder::NewScreen("Title");
  screen.Add<Skyline>("Skyline");

  // The two labels and the gap between them take 110 + 4 + 40 = 154 of the 200 units.
  const UiBuilder heading = screen.AddColumn("Heading", 4).At(Anchor::Centre, {0, 170}, {900, 200});
  heading.AddLabel("Name", "KERBSIDE", Theme::Title).Sized({0, 110})->Shadow = Theme::Scrim;
  heading.AddLabel("Tagline", "Take the job. Find the car. Beat the clock.").Sized({0, 40});

  screen.AddButton("Quit", "Quit", Emphasis::Primary)
      .At(Anchor::Bottom, {0, 120})
      ->OnClick.Wire(&Application::Quit);
  screen
      .AddLabel("Version", Format("Version {0}", Application::Version),
                Theme::Aligned(Theme::Caption, Anchor::Right), Theme::MutedInk)
      .At(Anchor::BottomRight, {-Theme::Padding, Theme::Gap}, {240, 30});
}

}  // namespace Kerbside
