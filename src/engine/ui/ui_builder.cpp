/*
 * Builds themed widgets as small trees of child objects. Each widget starts from a group or a
 * coloured box, gets its component on that same object, and gets its captions, knobs and other
 * parts as children, which are handed to the component where it has to drive them. The result
 * pairs the component with the object that is to be placed, and for scrolling lists and progress
 * bars these are two different objects. Children are painted in order, so a part that lies on top
 * has to be added later.
 */
#include "engine/ui/ui_builder.h"

#include "engine/ui/scroll_list.h"

namespace Kerbside {
namespace {

constexpr float Round = 1000;  // a radius that makes a pill of anything

// Adds a control to an object that already shows its background.
template <class T, class... Arguments>
Built<T> MakeControl(const UiBuilder& background, Vec2 size, Arguments... arguments) {
  // The control shares the object of its background, so placing one places both. Sized also
  // centres it in its parent, replacing the stretch that a new box starts with.
  return Built<T>(background.Object().Add<T>(arguments...)).Sized(size);
}

Built<Image> AddFace(const UiBuilder& parent, std::string name, Emphasis emphasis, float radius) {
  const Built<Image> face = parent.AddBox(std::move(name), Theme::Raised, radius);
  if (emphasis == Emphasis::Primary) {
    face->Tint = Theme::Accent;
    face->BottomTint = Theme::DeepAccent;
  } else {
    face->BorderWidth = 1;
    face->BorderColor = Theme::Edge;
  }
  return face;
}

Color InkFor(Emphasis emphasis) {
  return emphasis == Emphasis::Primary ? Theme::InkOnAccent : Theme::Ink;
}

// On a button of 260 by 64 the margins leave the caption 236 by 56. Theme::Action keeps the
// default Overflow::Shrink, so a long caption gets smaller before it spills.
Built<Image> AddCaptionedFace(const UiBuilder& parent, std::string name, std::string_view text,
                              Emphasis emphasis) {
  const Built<Image> face = AddFace(parent, std::move(name), emphasis, Theme::ControlRadius);
  face.AddLabel("Text", text, Theme::Action, InkFor(emphasis)).Stretched({12, 4, 12, 4});
  return face;
}

SceneObject& AddSwitchState(const UiBuilder& toggle, std::string name, Color track, Color knob,
                            Vec2 side) {
  const Built<Image> pill =
      toggle.AddBox(std::move(name), track, Round).At(Anchor::Right, {}, {68, 38});
  // The offset points inwards from either side. A knob of 28 in a pill 38 high leaves 5 above and
  // below, so 5 at the side makes the margin even.
  pill.AddBox("Knob", knob, Round).At(side, {side == Anchor::Left ? 5 : -5, 0}, {28, 28});
  return pill.Object();
}

// The result has the list as its component and the window as its frame: children are added to the
// list, while At and Stretched move the window.
template <class T>
Built<T> MakeScrolling(const UiBuilder& window, const Built<T>& list) {
  list->Alignment = Anchor::Top;
  window.Object().Add<ScrollList>(*list);
  return {*list, window.Object()};
}

}  // namespace

Built<Canvas> UiBuilder::NewScreen(std::string name, int order) {
  return MakeScreen(SceneObject::Create(std::move(name)), order);
}

Built<Canvas> UiBuilder::MakeScreen(SceneObject& object, int order) {
  object.Add<Raycaster>();
  return Built(object.Add<Canvas>(order));
}

// Add comes through here too, so whatever it makes has a UiRect before its own component is added.
Built<UiRect> UiBuilder::AddGroup(std::string name) const {
  return Built(_object->AddChild(std::move(name)).Add<UiRect>());
}

Built<Image> UiBuilder::AddBox(std::string name, Color color, float radius) const {
  return Add<Image>(std::move(name), color, radius);
}

Built<Image> UiBuilder::AddPanel(std::string name) const {
  const Built<Image> panel = AddBox(std::move(name), Theme::Panel, Theme::PanelRadius);
  panel->BorderWidth = 1;
  panel->BorderColor = Theme::Edge;
  panel->ShadowSize = 18;
  return panel;
}

Built<Image> UiBuilder::AddPicture(std::string name, Sprite sprite, Color tint) const {
  const Built<Image> picture = AddBox(std::move(name), tint);
  picture->Shows = std::move(sprite);
  picture->KeepsProportions = true;
  // Lets a press on an icon reach the button face beneath it.
  picture->CatchesPointer = false;
  return picture;
}

Built<Label> UiBuilder::AddLabel(std::string name, std::string_view text, TextStyle style,
                                 Color ink) const {
  return Add<Label>(std::move(name), text, style, ink);
}

Built<Image> UiBuilder::AddProgressBar(std::string name) const {
  const Built<Image> bar = AddBox(std::move(name), Theme::Well, Round);
  const Built<Image> fill = bar.AddBox("Fill", Theme::Accent, Round);
  fill->FillAmount = 0;
  // The fill is the component and the bar is the frame, so FillAmount is set on the one while At
  // and Sized act on the other.
  return Built(*fill, bar.Object()).Sized({Theme::ButtonSize.x, 14});
}

// A size of 420 by 300 leaves 356 by 172 for the content. The result's Object() is the Content
// group, so removing that alone would leave the scrim, panel and title standing; the child called
// `name` has to go instead.
UiBuilder UiBuilder::AddDialog(std::string name, std::string_view title, Vec2 size) const {
  constexpr float TitleBand = 96;
  const Built<Image> panel = AddBox(std::move(name), Theme::Scrim).AddPanel("Panel").Sized(size);
  panel.AddLabel("Title", title, Theme::Heading)
      .Stretched({Theme::Padding, Theme::Gap, Theme::Padding, -TitleBand + Theme::Gap / 2},
                 Anchor::TopLeft);
  return panel.AddGroup("Content").Stretched(
      {Theme::Padding, TitleBand, Theme::Padding, Theme::Padding});
}

Built<Button> UiBuilder::AddButton(std::string name, std::string_view text,
                                   Emphasis emphasis) const {
  return MakeControl<Button>(AddCaptionedFace(*this, std::move(name), text, emphasis),
                             Theme::ButtonSize);
}

Built<Button> UiBuilder::AddIconButton(std::string name, std::string icon,
                                       Emphasis emphasis) const {
  const Built<Image> face = AddFace(*this, std::move(name), emphasis, Round);
  face.AddPicture("Icon", {.Icon = std::move(icon)}, InkFor(emphasis))
      .Stretched({}, Vec2(0.22f), Vec2(0.78f));
  return MakeControl<Button>(face, Vec2(Theme::ControlHeight));
}

Built<Toggle> UiBuilder::AddSwitch(std::string name, std::string_view text) const {
  const auto toggle = MakeControl<Toggle>(AddGroup(std::move(name)), Theme::ButtonSize);
  // The room at the right is the pill's 68 and a gap of 16.
  toggle.AddLabel("Text", text, Theme::Aligned(Theme::Body, Anchor::Left)).Stretched({.Right = 84});
  toggle->ShownWhenOff =
      AddSwitchState(toggle, "Off", Theme::Raised, Theme::MutedInk, Anchor::Left);
  toggle->ShownWhenOn = AddSwitchState(toggle, "On", Theme::Accent, Theme::Ink, Anchor::Right);
  // Both looks exist from the start, and only the one for off may show at first.
  toggle->ShownWhenOn->SetActive(false);
  return toggle;
}

// The text is made twice, once in each face, so a later change to it has to reach both labels.
Built<Toggle> UiBuilder::AddChoice(std::string name, std::string_view text) const {
  const auto toggle = MakeControl<Toggle>(AddGroup(std::move(name)), Theme::ButtonSize);
  toggle->ShownWhenOff = AddCaptionedFace(toggle, "Off", text, Emphasis::Plain).Object();
  toggle->ShownWhenOn = AddCaptionedFace(toggle, "On", text, Emphasis::Primary).Object();
  toggle->ShownWhenOn->SetActive(false);
  return toggle;
}

Built<Slider> UiBuilder::AddSlider(std::string name, float lowest, float highest,
                                   bool isInWholeNumbers) const {
  constexpr float Knob = 34;
  constexpr float Groove = 10;
  const auto slider = MakeControl<Slider>(AddGroup(std::move(name)), Theme::ButtonSize, lowest,
                                          highest, isInWholeNumbers);
  // The track is inset by half a knob, so a handle centred on either end just touches the slider's
  // edge. Both anchors are at mid-height, where the negative margins make a groove 10 high.
  const auto track =
      slider.AddBox("Track", Theme::Raised, Round)
          .Stretched({Knob / 2, -Groove / 2, Knob / 2, -Groove / 2}, Anchor::Left, Anchor::Right);
  slider->Track = track.Object().Find<UiRect>();
  slider->Fill = track.AddBox("Fill", Theme::Accent, Round).Object().Find<UiRect>();
  // Added after the fill, so that it is painted over it.
  slider->Handle =
      track.AddBox("Handle", Theme::Ink, Round).Sized(Vec2(Knob)).Object().Find<UiRect>();
  return slider;
}

Built<TextField> UiBuilder::AddTextField(std::string name, std::string_view placeholder,
                                         bool isMultiline) const {
  const Built<Image> well = AddBox(std::move(name), Theme::Well, Theme::ControlRadius);
  well->BorderWidth = 1;
  well->BorderColor = Theme::Edge;
  const auto field = MakeControl<TextField>(well, Theme::ButtonSize);
  field->IsMultiline = isMultiline;

  TextStyle style = Theme::Aligned(Theme::Body, isMultiline ? Anchor::TopLeft : Anchor::Left);
  // Neither choice shrinks the text, so its size stays the same while the player types. A single
  // line runs on past the window, which clips it.
  style.Fit = isMultiline ? Overflow::Wrap : Overflow::Spill;
  const auto window = field.Add<Clipper>("Window").Stretched({Theme::Gap, 12, Theme::Gap, 12});
  // Both labels share one style and one window, so the placeholder stands where the typed text
  // will begin.
  field->Placeholder = window.AddLabel("Placeholder", placeholder, style, Theme::MutedInk);
  field->Display = window.AddLabel("Text", "", style);
  return field;
}

Built<StackList> UiBuilder::AddRow(std::string name, float gap) const {
  return Add<StackList>(std::move(name), StackList::Direction::Row, gap);
}

Built<StackList> UiBuilder::AddColumn(std::string name, float gap) const {
  return Add<StackList>(std::move(name), StackList::Direction::Column, gap);
}

Built<GridList> UiBuilder::AddGrid(std::string name, Vec2 cell, float gap) const {
  return Add<GridList>(std::move(name), cell, gap);
}

// The name goes to the window, and the list is its child "Content".
Built<StackList> UiBuilder::AddScrollingColumn(std::string name, float gap) const {
  const UiBuilder window = AddGroup(std::move(name));
  return MakeScrolling(window, window.AddColumn("Content", gap));
}

Built<GridList> UiBuilder::AddScrollingGrid(std::string name, Vec2 cell, float gap) const {
  const UiBuilder window = AddGroup(std::move(name));
  return MakeScrolling(window, window.AddGrid("Content", cell, gap));
}

}  // namespace Kerbside
