/*
 * Feeds mouse, touch, wheel and key events to the controls and checks what they report. Each test
 * builds its widgets under a screen of its own, and their handlers write to the log. TakeLog hands
 * the lines back, so order and number are compared in one go, and an event too many fails just as
 * a missing one does.
 */
#include "engine/ui/modal_screen.h"
#include "engine/ui/scroll_list.h"
#include "engine/ui/ui_builder.h"
#include "support/input_fixture.h"

namespace Kerbside {
namespace {

using namespace InputEvents;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr Vec2 Middle{640, 360};
constexpr Vec2 Elsewhere{5, 5};

class ControlsTest : public InputTest {
 protected:
  static Built<Button> AddLoggingButton(const UiBuilder& parent, const std::string& name) {
    const Built<Button> button = parent.AddButton(name, name);
    button->OnClick.Add([name] { Log::Info(name); });
    return button;
  }

  const UiBuilder Root = UiBuilder::NewScreen("Screen");
};

TEST_F(ControlsTest, AButtonClicksOnlyWhenPressAndReleaseBothCount) {
  const Built<Button> button = AddLoggingButton(Root, "click");
  CanvasGroup& group = Root.Object().Add<CanvasGroup>();
  const std::pair<std::string, std::function<void()>> spoilers[] = {
      {"slid off", [&] { MoveMouse(Elsewhere); }},
      {"disabled", [&] { button->IsInteractable = false; }},
      {"group disabled", [&] { group.IsInteractable = false; }},
      {"cancelled",
       [&] {
         Feed({Cancel(), Cancel()});
       }},
      {"hidden in between",
       [&] {
         // Active again before the release, so the button has to drop the press at the moment it
         // is hidden.
         button.Object().SetActive(false);
         button.Object().SetActive(true);
       }},
  };
  for (const auto& [name, spoil] : spoilers) {
    PressMouse(Middle);
    EXPECT_TRUE(button->IsPressed());
    spoil();
    ReleaseMouse();
    EXPECT_THAT(TakeLog(), IsEmpty()) << name;
    EXPECT_FALSE(button->IsPressed()) << name;
    // Two of the spoilers leave a switch off; without this the press of the next round would not
    // take.
    button->IsInteractable = group.IsInteractable = true;
  }

  // None of these three may count: a press that starts elsewhere and slides on, a click from code
  // in a disabled group, and one underneath a screen of higher order.
  PressMouse(Elsewhere);
  MoveMouse(Middle);
  ReleaseMouse();
  group.IsInteractable = false;
  button->Click();
  group.IsInteractable = true;
  SceneObject& fader = UiBuilder::NewScreen("Fader", 9).AddBox("Cover", Colors::Black).Object();
  button->Click();
  EXPECT_THAT(TakeLog(), IsEmpty());

  fader.SetActive(false);
  Clock::SetScale(0);
  Click(Middle);
  button->Click();
  EXPECT_THAT(TakeLog(), ElementsAre("click", "click"));
}

TEST_F(ControlsTest, AButtonMayDestroyItsOwnScreen) {
  Root.AddButton("Leave", "Leave")->OnClick.Add([&] { DestroyImmediate(Root.Object()); });
  Click(Middle);
  Click(Middle);
  EXPECT_FALSE(FindInScenes<Canvas>());
}

struct Pad : Component, PointerListener {
  void OnPointerDown(const PointerEvent&) override { Log::Info("pad down"); }
  void OnPointerDrag(const PointerEvent& event) override {
    Log::Info(Format("pad {0}", event.Motion.x));
  }
  void OnPointerUp(const PointerEvent&) override { Log::Info("pad up"); }
};

TEST_F(ControlsTest, EachFingerKeepsToWhatItLandedOn) {
  const Built<Pad> pad = Root.Add<Pad>("Pad").At(Anchor::BottomLeft, {}, {200, 200});
  pad.AddBox("Knob", Colors::White);
  AddLoggingButton(Root, "click");

  Feed({Touch{1, {100, 100}, true}, Touch{2, Middle, true}});
  // Finger 1 moves 640 - 100 = 540 across and ends over the button, yet the pad gets the motion
  // and only finger 2 clicks.
  PutFinger(1, Middle);
  LiftFinger(2, Middle);
  pad.Object().SetActive(false);
  LiftFinger(1, Middle);
  EXPECT_THAT(TakeLog(), ElementsAre("pad down", "pad 540", "click", "pad up"));
}

TEST_F(ControlsTest, AToggleReportsEveryChangeAndShowsIt) {
  const Built<Toggle> toggle = Root.AddSwitch("Music", "Music");
  toggle->OnChanged.Add([](bool isOn) { Log::Info(Format("{0}", isOn)); });
  Click(Middle);
  EXPECT_TRUE(toggle->ShownWhenOn->IsActive() && !toggle->ShownWhenOff->IsActive());
  toggle->SetOn(true);
  toggle->SetOn(false);
  EXPECT_THAT(TakeLog(), ElementsAre("True", "False"));
}

TEST_F(ControlsTest, ASliderFollowsThePointerWithinItsRange) {
  const Built<Slider> stars = Root.AddSlider("Stars", 0, 5, true).Sized({534, 60});
  stars->OnChanged.Add([](float value) { Log::Info(Format("{0}", value)); });
  // The handle's centre travels from 390 to 890, 100 pixels a step. 600 gives 2.1 and 580 gives
  // 1.9; both round to 2, which is reported once. 1279 is held at 5.
  PressMouse(Middle + Vec2(-40, 0));
  MoveMouse(Middle + Vec2(-60, 300));
  MoveMouse({1279, 0});
  ReleaseMouse();
  EXPECT_FLOAT_EQ(stars->Handle->ScreenBounds().Centre().x, 890);
  stars->SetValue(NAN);
  stars->IsInteractable = false;
  Click(Middle);
  EXPECT_THAT(TakeLog(), ElementsAre("2", "5", "0"));
}

TEST_F(ControlsTest, ATextFieldEditsWholeCharactersWhileItHasTheFocus) {
  const Built<TextField> field = Root.AddTextField("Review", "Write here");
  field->MostCharacters = 5;
  field->OnChanged.Add([](const std::string& text) { Log::Info(text); });
  Feed({Typing{"ignored"}});
  Click(Middle);
  Feed({Typing{"aé€\t"}});
  EXPECT_FALSE(field->Placeholder->IsEnabled());
  Strike(Key::Left);
  Strike(Key::Backspace);
  // Two of the five characters are taken, so three of these four fit. The emoji counts as one,
  // although it has four bytes.
  Feed({Typing{"😀xyz"}});
  // Left of the text, so the caret goes to the start: Backspace finds nothing to remove and Delete
  // takes the first letter.
  Click({515, 360});
  Strike(Key::Backspace);
  Strike(Key::Delete);
  Click(Elsewhere);
  Feed({Typing{"ignored"}});
  field->SetText("");
  EXPECT_THAT(TakeLog(), ElementsAre("aé€", "a€", "a😀xy€", "😀xy€", ""));
  EXPECT_TRUE(field->Placeholder->IsEnabled());
}

TEST_F(ControlsTest, AModalScreenEndsWhatThePlayerWasDoingBehindIt) {
  const Built<TextField> field = Root.AddTextField("Name", "");
  const Built<Slider> slider = Root.AddSlider("Volume").At(Anchor::Centre, {0, 100});
  Click(Middle);
  Feed({KeyChange{Key::Space, true}});
  PutFinger(0, Middle);
  PutFinger(1, Middle + Vec2(0, 100));

  SceneObject& modal = SceneObject::Create("Modal");
  modal.Add<ModalScreen>();
  // In this first frame under the modal screen Space reads as released, and in the next as neither
  // released nor held, although no key-up was fed.
  PutFinger(1, Middle + Vec2(200, 100));
  EXPECT_TRUE(Input::WasReleased(Key::Space));
  PutFinger(1, Middle + Vec2(201, 100));
  Feed({Typing{"abc"}});
  EXPECT_FALSE(Input::WasReleased(Key::Space) || Input::IsHeld(Key::Space));
  EXPECT_NEAR(slider->Value(), 0.5f, 0.01f);
  EXPECT_EQ(field->Text(), "");

  // The key is still down, so it counts as held again once the modal screen has gone.
  DestroyImmediate(modal);
  EXPECT_TRUE(Input::IsHeld(Key::Space));
}

TEST_F(ControlsTest, AListScrollsByDragFlingAndWheelWithoutClickingItsButtons) {
  // The window reaches from 260 to 460 and shows two buttons of 100, so the list can scroll 1000 -
  // 200 = 800 at most.
  const UiBuilder column = Root.AddScrollingColumn("List", 0).Sized({300, 200});
  for (int i = 0; i < 10; ++i) AddLoggingButton(column, Format("{0}", i)).Sized({0, 100});
  const Ref<ScrollList> list = column.Object().FindInParents<ScrollList>();
  Click({640, 240});  // on the third, which is out of the window
  Click({640, 300});

  PressMouse({640, 300});
  MoveMouse({640, 400});
  // Resting before the release takes the speed out of the drag, so the offset stays at the 100
  // that were dragged.
  RunSeconds(0.5);
  ReleaseMouse();
  RunSeconds(1);
  EXPECT_FLOAT_EQ(list->Offset(), 100);
  Click({640, 300});
  EXPECT_THAT(TakeLog(), ElementsAre("1", "2"));

  PressMouse({640, 300});
  MoveMouse({640, 340});
  ReleaseMouse();
  RunSeconds(2);
  EXPECT_GT(list->Offset(), 200);
  Feed({Wheel{-100}});
  EXPECT_FLOAT_EQ(list->Offset(), 800);

  // Both fingers go down 100 pixels together. Counting each would take the offset from 800 to 600,
  // so the lower bound of 650 shows that they do not add up.
  for (const float y : {420, 370, 320}) Feed({Touch{1, {600, y}, true}, Touch{2, {680, y}, true}});
  EXPECT_THAT(list->Offset(), testing::AllOf(testing::Ge(650), testing::Le(700)));
}

}  // namespace
}  // namespace Kerbside
