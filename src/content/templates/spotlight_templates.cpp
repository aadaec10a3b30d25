/*
 * Builds the full-screen view that advertises a game with a video, in a landscape and a portrait
 * variant. One builder serves both, and a layout record supplies what differs between them. The
 * builder puts the video player and the ad component on the root, adds the picture, shade, corner
 * controls, texts and play button beneath it, and hands the ad component the parts it works with.
 */
#include "content/templates/spotlight_templates.h"

#include "engine/ui/ui_builder.h"
#include "integrations/cross_promotion/video_screen.h"
#include "integrations/cross_promotion/zv_spotlight_ad.h"
#include "mediation/zelvora.h"
#include "packages/touch/key_shortcut.h"
#include "shared/shared_utils.h"

namespace Kerbside {
namespace {

constexpr Color Backdrop = Rgb(0x05060C);
// The same colour as Night but fully transparent, so that a blend of the two changes only in
// opacity.
constexpr Color Dusk = Rgb(0x090A14, 0);
constexpr Color Night = Rgb(0x090A14, 0.92f);

// Where the title and the play button go. Canvas units are laid out for a wide screen, so on a
// tall one everything is drawn larger by Scale.
struct SpotlightLayout {
  // Applies to text and to sizes written inside the builders. The offsets and sizes below are used
  // as they stand, so each layout must give them at their final size.
  float Scale;
  Vec2 Side;  // the anchor of the title
  Vec2 ButtonSide;
  Vec2 TitleAlignment;
  Vec2 TitleOffset, TitleSize;
  Vec2 ButtonOffset, ButtonSize;
  float ShadeHeight;  // a share of the screen
};

constexpr SpotlightLayout Landscape{
    .Scale = 1,
    .Side = Anchor::BottomLeft,
    .ButtonSide = Anchor::BottomRight,
    .TitleAlignment = Anchor::Left,
    .TitleOffset = {56, 52},
    .TitleSize = {720, 48},
    .ButtonOffset = {-56, 44},
    .ButtonSize = {280, 72},
    .ShadeHeight = 0.36f,
};

constexpr SpotlightLayout Portrait{
    .Scale = Theme::PortraitScale,
    .Side = Anchor::Bottom,
    .ButtonSide = Anchor::Bottom,
    .TitleAlignment = Anchor::Centre,
    .TitleOffset = {0, 330},
    .TitleSize = {1200, 84},
    .ButtonOffset = {0, 120},
    .ButtonSize = {900, 126},
    .ShadeHeight = 0.32f,
};

// Works on a copy, so the theme's style stays as it is. The style's own alignment is replaced even
// when none is passed.
TextStyle Scaled(TextStyle style, float scale, Vec2 alignment = Anchor::Centre) {
  style.Size *= scale;
  style.Alignment = alignment;
  return style;
}

// Looks the kit up at the moment of the call and does nothing without one, so the view need not
// hold a reference to it.
void HideSpotlight() {
  if (const Ref<Zelvora> kit = Zelvora::Instance()) kit->HideSpotlightAd();
}

void AddCorners(const UiBuilder& page, float scale) {
  const bool isTest = SharedUtils::TestAds;
  const Vec2 inset = Vec2(Theme::Padding) * scale;
  // Four fifths of the way to Night gives an opacity of 0.8 * 0.92, about 0.74.
  const Built<Image> tag = page.AddBox("Tag", glm::mix(Dusk, Night, 0.8f), 12 * scale)
                               .At(Anchor::TopLeft, {inset.x, -inset.y - 14 * scale},
                                   Vec2(isTest ? 112 : 60, 36) * scale);
  tag->BorderWidth = 1;
  tag->BorderColor = Theme::Edge;
  tag.AddLabel("Text", isTest ? "Test ad" : "Ad", Scaled(Theme::Caption, scale), Theme::Accent);

  const Built<Button> close = page.AddIconButton("CloseAd", Icons::Close)
                                  .At(Anchor::TopRight, -inset, Vec2(Theme::ControlHeight) * scale);
  close->OnClick.Wire(&HideSpotlight);
  KeyShortcut::Bind(*close, Key::Escape);
}

// Returns the button and hands the glare back through the reference, so the caller can pass the ad
// component's field directly.
Built<Button> AddPlayButton(const UiBuilder& page, const SpotlightLayout& layout,
                            Ref<SceneObject>& glare) {
  const Built<Button> play = page.AddButton("PlayNow", "Play now", Emphasis::Primary)
                                 .At(layout.ButtonSide, layout.ButtonOffset, layout.ButtonSize);
  const Ref<Label> caption = play.Object().FindInChildren<Label>();
  caption->Style = Scaled(caption->Style, layout.Scale);

  // The bottom margin is half the button's height, so the glare covers the upper half: 36 of 72
  // units in landscape, 63 of 126 in portrait.
  const Built<Image> shine =
      play.AddBox("Glare", Rgb(0xFFFFFF, 0.14f), Theme::ControlRadius * layout.Scale)
          .Stretched({.Bottom = layout.ButtonSize.y / 2});
  // The glare lies on the button and would otherwise take presses meant for it.
  shine->CatchesPointer = false;
  glare = shine.Object();
  return play;
}

void BuildSpotlight(SceneObject& root, const SpotlightLayout& layout) {
  VideoPlayer& player = root.Add<VideoPlayer>();
  player.PlaysWhenEnabled = false;
  ZV_SpotlightAd& spotlight = root.Add<ZV_SpotlightAd>();

  // Letterboxed on the backdrop, which also keeps pointers from the screens behind.
  const UiBuilder page =
      UiBuilder::MakeScreen(root, ScreenOrder::FullscreenAd).AddBox("Backdrop", Backdrop);
  const Built<Image> picture = page.Add<Image>("Picture");
  picture->KeepsProportions = true;
  picture->CatchesPointer = false;
  picture.Object().Add<VideoScreen>().Source = player;

  // Spans the full width and rises from the bottom edge to 0.36 or 0.32 of the height, darkening
  // downwards behind the texts.
  const Built<Image> shade =
      page.AddBox("Shade", Dusk).Stretched({}, Anchor::BottomLeft, {1, layout.ShadeHeight});
  shade->BottomTint = Night;
  shade->CatchesPointer = false;
  AddCorners(page, layout.Scale);

  // The kicker's offset is the title's plus its height, less 2: 52 + 48 - 2 = 98 in landscape.
  const float kickerHeight = 26 * layout.Scale;
  page.AddLabel("Kicker", "Next on the road",
                Scaled(Theme::Caption, layout.Scale, layout.TitleAlignment), Theme::Accent)
      .At(layout.Side, layout.TitleOffset + Vec2(0, layout.TitleSize.y - 2),
          {layout.TitleSize.x, kickerHeight});
  spotlight.gameTitleText =
      page.AddLabel("Title", "", Scaled(Theme::Heading, layout.Scale, layout.TitleAlignment))
          .At(layout.Side, layout.TitleOffset, layout.TitleSize);
  spotlight.playButton = AddPlayButton(page, layout, spotlight.glareObject);
}

}  // namespace

// Only registers the builders; no object is made here. The lambdas capture nothing, since both
// layouts are constants.
void AddSpotlightTemplates(Catalog& catalog) {
  catalog.Templates[ZV_SpotlightAd::TemplatePath(Orientation::Landscape)] = [](SceneObject& root) {
    BuildSpotlight(root, Landscape);
  };
  catalog.Templates[ZV_SpotlightAd::TemplatePath(Orientation::Portrait)] = [](SceneObject& root) {
    BuildSpotlight(root, Portrait);
  };
}

}  // namespace Kerbside
