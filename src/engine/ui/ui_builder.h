#pragma once

#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"
#include "engine/ui/canvas.h"
#include "engine/ui/control.h"
#include "engine/ui/icons.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/lists.h"
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/theme.h"

namespace Kerbside {

template <class T>
class Built;

enum class Emphasis { Plain, Primary };

// Makes widgets in the game's theme, each as a new child of the builder's object:
//
//   const UiBuilder dialog = UiBuilder::NewScreen("Pause").AddDialog("Paused", "Paused", {420,
//   300}); const UiBuilder buttons = dialog.AddColumn("Buttons"); buttons.AddButton("Resume",
//   "Resume", Emphasis::Primary)->OnClick.Wire(flow, &Flow::Resume);
//
// A control starts in the middle of its parent at its usual size, and anything else fills its
// parent. A builder is for use while building; what is kept is a Ref.
class UiBuilder {
 public:
  // A canvas that can be pointed at, on a new top-level object or on the given one.
  static Built<Canvas> NewScreen(std::string name, int order = 0);
  static Built<Canvas> MakeScreen(SceneObject& object, int order = 0);

  explicit UiBuilder(SceneObject& object) : _object(&object) {}

  SceneObject& Object() const { return *_object; }

  // Any component, on a new child.
  template <class T, class... Arguments>
  Built<T> Add(std::string name, Arguments&&... arguments) const;

  Built<UiRect> AddGroup(std::string name) const;
  Built<Image> AddBox(std::string name, Color color, float radius = 0) const;
  Built<Image> AddPanel(std::string name) const;
  // Neither a picture nor a label catches the pointer.
  Built<Image> AddPicture(std::string name, Sprite sprite, Color tint = Colors::White) const;
  Built<Label> AddLabel(std::string name, std::string_view text, TextStyle style = Theme::Body,
                        Color ink = Theme::Ink) const;
  // Returns the image whose FillAmount is the progress, which is a child of the bar.
  Built<Image> AddProgressBar(std::string name) const;

  // A titled panel in the middle of a scrim that blocks what lies behind. The child `name` is the
  // whole of it; the result builds into the room under the title.
  UiBuilder AddDialog(std::string name, std::string_view title, Vec2 size) const;

  Built<Button> AddButton(std::string name, std::string_view text,
                          Emphasis emphasis = Emphasis::Plain) const;
  Built<Button> AddIconButton(std::string name, std::string icon,
                              Emphasis emphasis = Emphasis::Plain) const;
  // A text with a switch at its right.
  Built<Toggle> AddSwitch(std::string name, std::string_view text) const;
  // A button that stays lit while it is on.
  Built<Toggle> AddChoice(std::string name, std::string_view text) const;
  Built<Slider> AddSlider(std::string name, float lowest = 0, float highest = 1,
                          bool isInWholeNumbers = false) const;
  Built<TextField> AddTextField(std::string name, std::string_view placeholder,
                                bool isMultiline = false) const;

  Built<StackList> AddRow(std::string name, float gap = Theme::Gap) const;
  Built<StackList> AddColumn(std::string name, float gap = Theme::Gap) const;
  Built<GridList> AddGrid(std::string name, Vec2 cell, float gap = Theme::Gap) const;
  // These return the list, which is a child of the window that scrolls it.
  Built<StackList> AddScrollingColumn(std::string name, float gap = Theme::Gap) const;
  Built<GridList> AddScrollingGrid(std::string name, Vec2 cell, float gap = Theme::Gap) const;

 private:
  SceneObject* _object;
};

// A widget just made: its component through `->` or as a Ref, a builder for its children, and the
// ways to place it.
template <class T>
class Built : public UiBuilder {
 public:
  // `frame` is the outermost object of the widget, which is what gets placed.
  Built(T& component, SceneObject& frame)
      : UiBuilder(component.Object()), _component(&component), _frame(&frame) {}
  explicit Built(T& component) : Built(component, component.Object()) {}

  T* operator->() const { return _component; }
  T& operator*() const { return *_component; }
  operator Ref<T>() const { return _component; }

  Built At(Vec2 anchor, Vec2 offset, Vec2 size) const {
    Frame().PlaceAt(anchor, offset, size);
    return *this;
  }
  Built At(Vec2 anchor, Vec2 offset) const { return At(anchor, offset, Frame().Size); }
  // For the child of a list.
  Built Sized(Vec2 size) const { return At(Anchor::Centre, {}, size); }
  Built Stretched(Margins margins = {}, Vec2 from = Anchor::BottomLeft,
                  Vec2 to = Anchor::TopRight) const {
    Frame().Stretch(margins, from, to);
    return *this;
  }

 private:
  UiRect& Frame() const { return _frame->FindOrAdd<UiRect>(); }

  T* _component;
  SceneObject* _frame;
};

template <class T, class... Arguments>
Built<T> UiBuilder::Add(std::string name, Arguments&&... arguments) const {
  return Built<T>(AddGroup(std::move(name)).Object().Add<T>(std::forward<Arguments>(arguments)...));
}

}  // namespace Kerbside
