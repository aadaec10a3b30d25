#include "content/templates/rate_dialog_templates.h"

#include "engine/core/application.h"
#include "engine/ui/spinner.h"
#include "engine/ui/ui_builder.h"
#include "gamekit/rating/rate_system.h"
#include "gamekit/rating/trn_rate_dialog.h"
#include "packages/touch/key_shortcut.h"

namespace Kerbside {
namespace {

constexpr int StarCount = 5;
constexpr float Round = 1000;  // a radius that makes a circle of a square

// Lengths in canvas units before Scale.
struct DialogLayout {
  float Scale;
  Vec2 RatingSize;    // of the panel
  Vec2 FeedbackSize;  // of the panel, which the loader covers
  float LineHeight;   // of the text under the title
  Vec2 FieldSize;
  float StarCell;
  // The feedback panel's two buttons lie side by side, or one above the other.
  bool StacksActions;
  float ActionWidth;
};

constexpr DialogLayout Landscape{.Scale = 1,
                                 .RatingSize = {640, 400},
                                 .FeedbackSize = {640, 470},
                                 .LineHeight = 36,
                                 .FieldSize = {560, 150},
                                 .StarCell = 84,
                                 .StacksActions = false,
                                 .ActionWidth = 272};

constexpr DialogLayout Portrait{.Scale = Theme::PortraitScale,
                                .RatingSize = {600, 520},
                                .FeedbackSize = {600, 770},
                                .LineHeight = 72,
                                .FieldSize = {520, 330},
                                .StarCell = 100,
                                .StacksActions = true,
                                .ActionWidth = 520};

// From the top of a panel, before Scale.
constexpr float TitleTop = 64;
constexpr float TitleHeight = 52;
constexpr float LineTop = 120;

// Places and sizes the parts of one dialog.
struct Sizer {
  Vec2 operator()(Vec2 units) const { return units * Layout.Scale; }
  float operator()(float units) const { return units * Layout.Scale; }
  TextStyle operator()(TextStyle style) const {
    style.Size *= Layout.Scale;
    return style;
  }

  const DialogLayout& Layout;
};

void ScaleFace(const Built<Button>& button, const Sizer& size) {
  if (const Ref<Label> caption = button.Object().FindInChildren<Label>()) {
    caption->Style = size(caption->Style);
  }
  if (const Ref<Image> face = button.Object().Find<Image>(); face && face->Radius < Round) {
    face->Radius = size(face->Radius);
  }
}

Built<Button> AddAction(const UiBuilder& parent, std::string name, std::string_view text,
                        Emphasis emphasis, const Sizer& size) {
  const Vec2 actionSize(size.Layout.ActionWidth, Theme::ControlHeight);
  const Built<Button> button =
      parent.AddButton(std::move(name), text, emphasis).Sized(size(actionSize));
  ScaleFace(button, size);
  return button;
}

struct Card {
  Built<Image> Panel;
  Ref<Button> Close;
};

// A panel with a badge on its top edge, a title and a line under it, and a close button.
Card AddCard(const UiBuilder& dialog, const std::string& name, Vec2 panelSize, const char* icon,
             std::string_view title, std::string_view line, const Sizer& size) {
  const Built<Image> panel = dialog.AddPanel(name + "Panel").Sized(size(panelSize));
  panel->Radius = size(Theme::PanelRadius);

  const Vec2 badgeSize = size(Vec2(92));
  const Built<Image> badge =
      panel.AddBox("Badge", Theme::Accent, Round).At(Anchor::Top, {0, badgeSize.y / 2}, badgeSize);
  badge->BottomTint = Theme::DeepAccent;
  badge->BorderWidth = size(6);
  badge->BorderColor = Theme::Panel;
  badge.AddPicture("Icon", {.Icon = icon}, Theme::InkOnAccent)
      .Stretched({}, Vec2(0.24f), Vec2(0.76f));

  const float width = panelSize.x - 2 * Theme::Padding;
  panel.AddLabel("Title", title, size(Theme::Heading))
      .At(Anchor::Top, size({0, -TitleTop}), size({width, TitleHeight}));
  TextStyle wrapped = size(Theme::Body);
  wrapped.Fit = Overflow::Wrap;
  panel.AddLabel("Line", line, wrapped, Theme::MutedInk)
      .At(Anchor::Top, size({0, -LineTop}), size({width, size.Layout.LineHeight}));

  const Built<Button> close = panel.AddIconButton("Close" + name, Icons::Close)
                                  .At(Anchor::TopRight, size({-16, -16}), size(Vec2(56)));
  KeyShortcut::Bind(*close, Key::Escape);
  return {panel, close};
}

// The star images lie on a slider whose track begins half a star before the first, so that a
// tap on the middle of a star gives its number, and one left of the first star's middle none.
void AddStars(const UiBuilder& panel, float y, TRN_RateDialog& dialog, const Sizer& size) {
  const float cell = size(size.Layout.StarCell);
  const Built<Slider> slider =
      panel.Add<Slider>("Stars", 0.0f, static_cast<float>(StarCount), false)
          .At(Anchor::Centre, {0, y}, {cell * StarCount, cell});
  slider->Track = slider.AddGroup("Track").Stretched({.Left = -cell / 2, .Right = cell / 2});
  const UiBuilder row = slider.AddRow("Row", 0);
  for (int star = 1; star <= StarCount; ++star) {
    dialog.starImages.push_back(
        row.AddPicture(Format("Star{0}", star), dialog.defaultStar, Theme::Accent)
            .Sized(Vec2(cell)));
  }
  dialog.ratingSlider = slider;
}

void BuildRatingPanel(const UiBuilder& screen, TRN_RateDialog& dialog, const Sizer& size) {
  const DialogLayout& layout = size.Layout;
  const Card card = AddCard(screen, "Rating", layout.RatingSize, Icons::Star,
                            Format("Enjoying {0}?", Application::ProductName),
                            "Tap a star to tell us how the game feels to you.", size);
  dialog.ratingPanel = card.Panel.Object();
  dialog.closeRateButton = card.Close;

  // Half-way between the line and the button.
  const float buttonTop = Theme::Padding + Theme::ControlHeight;
  AddStars(card.Panel, size((buttonTop - LineTop - layout.LineHeight) / 2), dialog, size);
  dialog.submitratingButton =
      AddAction(card.Panel, "SubmitRating", "Submit", Emphasis::Primary, size)
          .At(Anchor::Bottom, size({0, Theme::Padding}));
}

void BuildFeedbackPanel(const UiBuilder& screen, TRN_RateDialog& dialog, const Sizer& size) {
  const DialogLayout& layout = size.Layout;
  const Card card = AddCard(screen, "Feedback", layout.FeedbackSize, Icons::RateReview,
                            "Tell us more", "What would make the game better for you?", size);
  dialog.feedbackPanel = card.Panel.Object();
  dialog.closeFeedbackButton = card.Close;

  const float fieldTop = LineTop + layout.LineHeight + 20;
  const Built<TextField> field = card.Panel.AddTextField("Review", "Write your feedback here", true)
                                     .At(Anchor::Top, size({0, -fieldTop}), size(layout.FieldSize));
  field->MostCharacters = 1000;
  field->Display->Style = size(field->Display->Style);
  field->Placeholder->Style = size(field->Placeholder->Style);
  dialog.reviewInputField = field;

  const float gap = size(Theme::Gap);
  const Vec2 actionsSize = layout.StacksActions
                               ? Vec2(layout.ActionWidth, 2 * Theme::ControlHeight + Theme::Gap)
                               : Vec2(2 * layout.ActionWidth + Theme::Gap, Theme::ControlHeight);
  const UiBuilder actions = (layout.StacksActions ? card.Panel.AddColumn("Actions", gap)
                                                  : card.Panel.AddRow("Actions", gap))
                                .At(Anchor::Bottom, size({0, Theme::Padding}), size(actionsSize));
  // The main action stands right of the other, or above it.
  const auto addSubmit = [&] {
    dialog.submitFeedbackButton =
        AddAction(actions, "SubmitFeedback", "Submit", Emphasis::Primary, size);
  };
  if (layout.StacksActions) addSubmit();
  dialog.skipFeedbackButton = AddAction(actions, "SkipFeedback", "Skip", Emphasis::Plain, size);
  if (!layout.StacksActions) addSubmit();
}

// Over the feedback panel below its title, so that the close button stays in reach. It is the
// panel's own colour, so its top corners do not show.
void BuildLoader(const UiBuilder& screen, TRN_RateDialog& dialog, const Sizer& size) {
  const Vec2 panel = size(size.Layout.FeedbackSize);
  constexpr float Edge = 3;  // kept clear inside the panel's edge, so that its border still shows
  const float band = size(TitleTop + TitleHeight);
  const Built<Image> loader =
      screen.AddBox("Loader", Theme::Panel, size(Theme::PanelRadius))
          .At(Anchor::Centre, {0, (Edge - band) / 2}, {panel.x - 2 * Edge, panel.y - band - Edge});
  loader.Add<Spinner>("Spinner", Theme::Accent).At(Anchor::Centre, size({0, 28}), size(Vec2(72)));
  loader.AddLabel("Text", "Sending…", size(Theme::Body), Theme::MutedInk)
      .At(Anchor::Centre, size({0, -44}), size({400, 40}));
  dialog.loaderObject = loader.Object();
}

void BuildRateDialog(SceneObject& root, const DialogLayout& layout) {
  const Sizer size{layout};
  TRN_RateDialog& dialog = root.Add<TRN_RateDialog>();
  dialog.defaultStar = {.Icon = Icons::StarOutline};
  dialog.filledStar = {.Icon = Icons::Star};

  const UiBuilder screen = UiBuilder::MakeScreen(root, ScreenOrder::Notices);
  dialog.bgPanel = screen.AddBox("Background", Theme::Scrim).Object();
  BuildRatingPanel(screen, dialog, size);
  BuildFeedbackPanel(screen, dialog, size);
  BuildLoader(screen, dialog, size);
}

}  // namespace

void AddRateDialogTemplates(Catalog& catalog) {
  catalog.Templates[RateSystem::TemplatePath(Orientation::Landscape)] = [](SceneObject& root) {
    BuildRateDialog(root, Landscape);
  };
  catalog.Templates[RateSystem::TemplatePath(Orientation::Portrait)] = [](SceneObject& root) {
    BuildRateDialog(root, Portrait);
  };
}

}  // namespace Kerbside
