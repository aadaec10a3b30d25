/*
 * Checks the toast that ShowToast puts on the current canvas: how long it stays, where it rests,
 * its colour and what happens without a canvas. One toast object serves successive messages and is
 * deactivated between them, and it is destroyed with the canvas it hangs on. The timings are taken
 * just before and just after the expected moment, with the length of the animation added where the
 * toast has to fade.
 */
#include "content/templates/toast_template.h"
#include "engine/scene/scene_loader.h"
#include "engine/ui/ui_builder.h"
#include "gamekit/toast/trn_notification_toast.h"
#include "shared/shared_utils.h"
#include "support/engine_fixture.h"

namespace Kerbside {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ToastTest : public EngineTest {
 protected:
  ToastTest() {
    // The template and the scene go into the options before Restart, and the screen is made after
    // it, so that it belongs to the restarted engine.
    AddToastTemplate(Options.Content);
    Options.Content.Scenes["Street"] = [] { UiBuilder::NewScreen("Street"); };
    Restart();
    UiBuilder::NewScreen("Screen");
    SharedUtils::EnableLogs = true;
  }

  // Dereferences the instance, so call it once a toast has been shown and while its canvas lives.
  // Shows copes with a missing toast by returning false.
  static TRN_NotificationToast& Toast() { return *TRN_NotificationToast::Instance; }
  // Active, opaque and saying `text`.
  static bool Shows(std::string_view text) {
    const Ref<TRN_NotificationToast> toast = TRN_NotificationToast::Instance;
    return toast && toast->Object().IsActiveInScene() && toast->fade->Opacity() == 1 &&
           toast->notificationText->Text() == text;
  }
  // Looks at the object's own flag: a hidden toast still exists, ready for the next message.
  static bool IsHidden() { return !Toast().Object().IsActive(); }
};

TEST_F(ToastTest, ASecondToastReplacesTheFirstAndStaysAFullTwoSeconds) {
  NotificationSystem::ShowToast("Parked.", NotificationType::Info, NotificationPosition::Bottom);
  RunSeconds(1);
  EXPECT_TRUE(Shows("Parked."));
  NotificationSystem::ShowToast("Busted!", NotificationType::Error, NotificationPosition::Bottom);
  // 2.9 s after the first toast and 1.9 s after the second. Had the first one's two seconds still
  // been counting, they would have hidden the second at 2 s.
  RunSeconds(1.9);
  EXPECT_TRUE(Shows("Busted!"));
  EXPECT_EQ(Toast().notificationPanel->Tint, Toast().errorColor);
  // Reaches the full two seconds, then allows for the fade and a small margin.
  RunSeconds(0.1 + TRN_NotificationToast::AnimationSeconds + 0.05);
  EXPECT_TRUE(IsHidden());

  // Inactive objects are included because the toast is hidden by now. One object and one "Loaded"
  // line show that the second message reused it.
  EXPECT_EQ(FindAllInScenes<TRN_NotificationToast>(Inactive::Include).size(), 1);
  EXPECT_THAT(TakeLog(), ElementsAre("[TARNWICK] Notification Toast Loaded"));
}

TEST_F(ToastTest, ItHidesAfterTwoRealSecondsAtAnyTimeScale) {
  // At this scale two seconds of game time would last 200 real ones, so a toast timed by the game
  // clock would still be up at the end.
  Clock::SetScale(0.01f);
  NotificationSystem::ShowToast("Paused.", NotificationType::Warning, NotificationPosition::Top);
  RunSeconds(1.95);
  EXPECT_TRUE(Shows("Paused."));
  RunSeconds(0.05 + TRN_NotificationToast::AnimationSeconds + 0.05);
  EXPECT_TRUE(IsHidden());
}

TEST_F(ToastTest, ItRestsAtItsMarginFromTheEdgeInTheColourOfItsType) {
  struct Case {
    NotificationType Type;
    NotificationPosition Position;
    float Edge;  // of the toast that faces the screen's edge, in pixels from the bottom
    // A pointer to member, because the toast whose colour is wanted exists only after ShowToast
    // has run.
    Color TRN_NotificationToast::*TypeColor;
  };
  const Case cases[] = {
      {NotificationType::Info, NotificationPosition::Bottom, 100,
       &TRN_NotificationToast::infoColor},
      {NotificationType::Warning, NotificationPosition::Top, 720 - 150,
       &TRN_NotificationToast::warningColor},
      {NotificationType::Error, NotificationPosition::Bottom, 100,
       &TRN_NotificationToast::errorColor},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(Format("{0} {1}", c.Type, c.Position));
    NotificationSystem::ShowToast("A fairly long message about the car.", c.Type, c.Position);
    // Lets the entry finish before measuring. The next case then replaces this toast while it is
    // still up.
    RunSeconds(TRN_NotificationToast::AnimationSeconds + 0.05);
    const Rect bounds = Toast().rectTransform->ScreenBounds();
    const bool isAtBottom = c.Position == NotificationPosition::Bottom;
    EXPECT_NEAR(isAtBottom ? bounds.Min.y : bounds.Max.y, c.Edge, 0.01);
    EXPECT_NEAR(bounds.Centre().x, 640, 0.01);
    EXPECT_GT(bounds.Size().x, 400);
    EXPECT_EQ(Toast().notificationPanel->Tint, Toast().*c.TypeColor);
  }
}

TEST_F(ToastTest, WithNoCanvasThereIsAnErrorAndNoToastUntilACanvasComes) {
  Destroy(*FindObjectByName("Screen"));
  // The destroyed canvas is gone after this frame, so ShowToast finds none.
  RunFrame();
  NotificationSystem::ShowToast("Lost.", NotificationType::Info, NotificationPosition::Top);
  EXPECT_THAT(TakeLog(),
              ElementsAre("E: [TARNWICK] There is no canvas to show the toast on: \"Lost.\""));
  EXPECT_FALSE(TRN_NotificationToast::Instance);

  // The toast goes with its canvas, and the next scene's canvas gets a new one.
  SceneLoader::Load("Street");
  RunFrame();
  NotificationSystem::ShowToast("Found.", NotificationType::Info, NotificationPosition::Top);
  RunSeconds(0.5);
  EXPECT_TRUE(Shows("Found."));
  EXPECT_EQ(Toast().Object().Parent()->Name(), "Street");
  SceneLoader::Load("Street");
  RunFrame();
  // The instance must read as empty once its canvas has gone, or the next ShowToast would use a
  // destroyed toast.
  EXPECT_FALSE(TRN_NotificationToast::Instance);
  NotificationSystem::ShowToast("Again.", NotificationType::Info, NotificationPosition::Top);
  RunSeconds(0.5);
  EXPECT_TRUE(Shows("Again."));
  TakeLog();
  EXPECT_THAT(TakeExceptions(), IsEmpty());
}

}  // namespace
}  // namespace Kerbside
