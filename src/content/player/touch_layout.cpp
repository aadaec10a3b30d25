/*
 * Lays out the touch controls for walking and for driving, each in a group of its own that can be
 * switched on and off as a whole. Both are made of the same see-through discs, marked with the key
 * that does the same job. The driving buttons are handed to a MobileButtons on their group, and
 * the walking group has a joystick and a look area.
 */
#include "content/player/touch_layout.h"

#include "engine/ui/icons.h"
#include "packages/touch/joystick.h"
#include "packages/touch/touchpad.h"
#include "packages/vehicle/mobile_buttons.h"

namespace Kerbside {
namespace {

constexpr float Inset = 36;  // from the screen's edges

// The corner radius is as large as the side, which rounds the square into a circle.
Built<Image> AddDisc(const UiBuilder& parent, std::string name, float size) {
  const Built<Image> disc =
      parent.AddBox(std::move(name), WithOpacity(Theme::Panel, 0.5f), size).Sized(Vec2(size));
  disc->BorderWidth = 2;
  disc->BorderColor = WithOpacity(Theme::Ink, 0.45f);
  return disc;
}

void AddKeyName(const UiBuilder& disc, std::string_view key) {
  disc.AddLabel("Key", key, {.Size = 14, .Weight = FontWeight::Bold, .Tracking = 0.06f},
                WithOpacity(Theme::Ink, 0.75f))
      .At(Anchor::Bottom, {0, 9}, {70, 18});
}

HoldButton& AddHoldButton(const UiBuilder& panel, std::string name, const char* icon,
                          std::string_view keyName, std::vector<Key> keys, Vec2 anchor, Vec2 offset,
                          float size) {
  // At is called on the icon but moves the whole disc, because of how AddThumbPad pairs the two.
  const Built<Image> pad =
      AddThumbPad(panel, std::move(name), icon, keyName, size).At(anchor, offset);
  // The pad's own object is the icon and its parent is the disc. The button goes on the disc, so
  // that all of it can be pressed.
  return pad.Object().Parent()->Add<HoldButton>(std::move(keys));
}

}  // namespace

Built<Image> AddThumbPad(const UiBuilder& parent, std::string name, const char* icon,
                         std::string_view key, float size) {
  const Built<Image> disc = AddDisc(parent, std::move(name), size);
  AddKeyName(disc, key);
  // The control is the icon, but the object given with it is the disc, so placing the result
  // places both.
  return {*disc.AddPicture("Icon", {.Icon = icon}, Theme::Ink)
               .At(Anchor::Centre, {0, 6}, Vec2(size * 0.5f)),
          disc.Object()};
}

SceneObject& AddWalkingControls(const UiBuilder& screen) {
  const UiBuilder panel = screen.AddGroup("PlayerControls");
  // Made before the joystick, which then lies over it.
  panel.Add<Touchpad>("Look");
  const UiBuilder base = AddDisc(panel, "Walk", 176).At(Anchor::BottomLeft, Vec2(Inset + 12));
  AddKeyName(base, "WASD");
  base.Object().Add<Joystick>().Knob =
      base.AddBox("Knob", WithOpacity(Theme::Ink, 0.7f), 36).Sized({72, 72}).Object();
  return panel.Object();
}

SceneObject& AddDrivingControls(const UiBuilder& screen) {
  using Anchor::BottomLeft, Anchor::BottomRight;
  const UiBuilder panel = screen.AddGroup("CarControls");
  MobileButtons& buttons = panel.Object().Add<MobileButtons>();
  buttons.Left = AddHoldButton(panel, "SteerLeft", Icons::Left, "A", {Key::A, Key::Left},
                               BottomLeft, {Inset, Inset}, 120);
  // The left button ends at 36 + 120 = 156 and this one starts at 176, which leaves 20 between
  // them.
  buttons.Right = AddHoldButton(panel, "SteerRight", Icons::Right, "D", {Key::D, Key::Right},
                                BottomLeft, {Inset + 140, Inset}, 120);
  buttons.Throttle = AddHoldButton(panel, "Throttle", Icons::Up, "W", {Key::W, Key::Up},
                                   BottomRight, {-Inset, Inset}, 132);
  buttons.Brake = AddHoldButton(panel, "Brake", Icons::Down, "S", {Key::S, Key::Down}, BottomRight,
                                {-Inset - 150, Inset}, 104);
  // It sits above the brake, whose top is at 36 + 104 = 140, while this starts at 158. Its square
  // cuts the throttle's corner, but the circles stay about 31 apart.
  buttons.HandBrake = AddHoldButton(panel, "HandBrake", Icons::Parking, "SPACE", {Key::Space},
                                    BottomRight, {-Inset - 122, Inset + 122}, 88);
  return panel.Object();
}

}  // namespace Kerbside
