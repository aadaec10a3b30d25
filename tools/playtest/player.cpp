/*
 * Carries out script steps by turning each into actions on the phone or checks of the screen. A
 * step's name and the shape of its arguments pick a row of one static table, and that row's member
 * function does the work, so it can rely on the number and kind of its arguments. Steps that wait
 * for a control, a text or a scene go through Expect, which runs frames until its condition holds,
 * or else prints the screen and throws. The phone is only borrowed and must outlive the player,
 * while the random stream carries on from one monkey step to the next.
 */
#include "playtest/player.h"

#include <algorithm>
#include <iostream>
#include <utility>

#include "engine/audio/listener.h"
#include "engine/core/format.h"
#include "engine/core/plane_geometry.h"
#include "engine/scene/scene_loader.h"
#include "playtest/autopilot.h"
#include "playtest/monkey.h"
#include "playtest/sight.h"

namespace Kerbside {
namespace {

// Counted on the phone's virtual clock, so it is 1800 frames however long those take.
constexpr double Patience = 30;  // seconds

// A part of a text is enough: "Pay" is found in "Pay 50".
bool IsVisible(const std::string& part) {
  return std::ranges::any_of(VisibleTexts(),
                             [&](const std::string& text) { return Contains(text, part); });
}

// Escapes just what ParseScript undoes, so a printed text can be pasted into a script as it is:
// a"b comes out as "a\"b".
std::string Quoted(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\' || c == '\n') quoted += '\\';
    quoted += c == '\n' ? 'n' : c;
  }
  return quoted + '"';
}

// Reads the engine's global state, so a game must be running. Dump checks that first, and Expect
// comes here only after WaitUntil has returned false, which it does only while there is a game.
void PrintScreen() {
  std::cout << Format("scene {0}\ntime scale {1}\ngame time {2:F2}\nsound {3}{4}\n",
                      SceneLoader::ActiveSceneName(), Clock::Scale(), Clock::Now(),
                      Listener::Volume(), Listener::IsPaused() ? " paused" : "");
  for (const std::string& text : VisibleTexts()) std::cout << Format("text {0}\n", Quoted(text));
  for (const auto& [name, label, point] : PressableControls()) {
    // Turned to count from the top, as the steps do: on a screen 1080 high, a point at y 1000 is
    // printed as 80.
    std::cout << Format("control {0} {1} at {2:0} {3:0}\n", Quoted(name), Quoted(label), point.x,
                        static_cast<float>(Screen::Size().y) - point.y);
  }
  std::cout.flush();
}

}  // namespace

const Player::Verb& Player::VerbOf(const Step& step) {
  // The letters are those of Step::Shape, and an empty shape means no arguments. So tap "10" has
  // the shape t and looks for a label, while tap 10 20 has nn and is a place.
  static const Verb verbs[] = {
      {"wait S", {"n"}, &Player::Wait},
      {R"(tap "LABEL", or tap X Y)", {"t", "nn"}, &Player::Tap},
      {R"(hold "LABEL" S)", {"tn"}, &Player::Hold},
      {"drag X1 Y1 X2 Y2 S [right]", {"nnnnn", "nnnnnw"}, &Player::Drag},
      {"hover X Y", {"nn"}, &Player::Hover},
      {"key NAME [S]", {"w", "wn"}, &Player::PressKey},
      {R"(type "TEXT")", {"t"}, &Player::Type},
      {R"(see "TEXT" [S])", {"t", "tn"}, &Player::See},
      {R"(gone "TEXT" [S])", {"t", "tn"}, &Player::Gone},
      {"scene NAME [S]", {"w", "wn"}, &Player::Scene},
      {"ads close, or ads keep", {"w"}, &Player::ChangeAdHabit},
      {"background", {""}, &Player::ChangeBackground},
      {"foreground", {""}, &Player::ChangeBackground},
      {"offline", {""}, &Player::ChangeConnection},
      {"online", {""}, &Player::ChangeConnection},
      {"restart", {""}, &Player::Restart},
      {"autopilot [S]", {"", "n"}, &Player::Autopilot},
      {"monkey S", {"n"}, &Player::Monkey},
      {"shot FILE.png", {"w", "t"}, &Player::Shot},
      {"dump", {""}, &Player::Dump},
      {"fps N", {"n"}, &Player::MeasureFrameRate},
  };
  for (const Verb& verb : verbs) {
    // The name is the usage up to its first blank; where there is none, as in dump, find gives
    // npos and substr keeps it whole. The first row with the name decides, so further forms of a
    // step belong in that row's shapes, as a second row would never be reached.
    if (verb.Usage.substr(0, verb.Usage.find(' ')) != step.Name) continue;
    if (std::ranges::count(verb.Shapes, step.Shape()) > 0) return verb;
    throw StepFailure(Format("Write it as: {0}", verb.Usage));
  }
  throw StepFailure("There is no such step.");
}

void Player::Wait(const Step& step) { _phone.Wait(step.Number(0)); }

void Player::Tap(const Step& step) {
  _phone.Tap(step.Arguments.size() == 1 ? WaitForControl(step.Text(0)) : PointOf(step, 0));
}

// A drag that stays in place: 2 s puts the release 120 frames after the press.
void Player::Hold(const Step& step) {
  const Vec2 point = WaitForControl(step.Text(0));
  _phone.Drag(point, point, step.Number(1));
}

void Player::Drag(const Step& step) {
  const bool isRight = step.Arguments.size() > 5;
  // The shape only says that some word is there, so a wrong one passes Check and fails here, when
  // the step is performed.
  if (isRight && step.Text(5) != "right") {
    throw StepFailure(Format("Write it as: {0}", VerbOf(step).Usage));
  }
  _phone.Drag(PointOf(step, 0), PointOf(step, 2), step.Number(4),
              isRight ? MouseButton::Secondary : MouseButton::Primary);
}

void Player::Hover(const Step& step) { _phone.Hover(PointOf(step, 0)); }

void Player::PressKey(const Step& step) {
  const std::optional<Key> key = EnumFromName<Key>(step.Text(0), LetterCase::Ignored);
  if (!key) throw StepFailure("There is no such key.");
  // Without S the number is 0, the wait in HoldKey comes to no frames, and the key is down for a
  // single frame.
  _phone.HoldKey(*key, step.Number(1));
}

void Player::Type(const Step& step) { _phone.Feed(InputEvents::Typing{step.Text(0)}); }

// The condition is tried before any frame runs, so a text that is already there passes at once,
// and 0 s asks about this very moment.
void Player::See(const Step& step) {
  Expect(step.Number(1, Patience), "The text did not appear",
         [&] { return IsVisible(step.Text(0)); });
}

// Holds at once if the text never came, so a script that means to see it leave needs a see step
// first.
void Player::Gone(const Step& step) {
  Expect(step.Number(1, Patience), "The text did not go", [&] { return !IsVisible(step.Text(0)); });
}

void Player::Scene(const Step& step) {
  Expect(step.Number(1, Patience), "The scene did not come",
         [&] { return SceneLoader::ActiveSceneName() == step.Text(0); });
}

void Player::ChangeAdHabit(const Step& step) {
  const std::string& habit = step.Text(0);
  if (habit != "close" && habit != "keep")
    throw StepFailure(Format("Write it as: {0}", VerbOf(step).Usage));
  _phone.Ads.IsOn = habit == "close";
}

void Player::ChangeBackground(const Step& step) {
  // VerbOf lets only two names through to here, so whatever is not "background" is "foreground".
  _phone.SetInBackground(step.Name == "background");
}

void Player::ChangeConnection(const Step& step) { _phone.SetOnline(step.Name == "online"); }

void Player::Restart(const Step&) { _phone.Restart(); }

void Player::Autopilot(const Step& step) {
  PlayTheJob(_phone, step.Arguments.empty() ? std::nullopt : std::optional(step.Number(0)));
}

void Player::Monkey(const Step& step) { PlayLikeAMonkey(_phone, _random, step.Number(0)); }

// Drawing runs a frame, so each shot also moves the game on by 1/60 s.
void Player::Shot(const Step& step) { _phone.DrawAndCapture().SavePng(step.Text(0)); }

void Player::Dump(const Step&) {
  _phone.RequireGame();
  PrintScreen();
}

void Player::MeasureFrameRate(const Step& step) {
  // At least one frame is drawn, so fps 0 still has something to time; a fraction is cut off.
  const int frames = std::max(1, static_cast<int>(step.Number(0)));
  _phone.Draw();  // compiles the shaders, and sends what is to be drawn
  const auto start = std::chrono::steady_clock::now();
  // Each draw runs a whole game frame and waits for the renderer to finish, so game logic and any
  // waiting in the phone count too. With 120 frames in 0.5 s it prints 240.0.
  for (int i = 0; i < frames; ++i) _phone.Draw();
  const std::chrono::duration<double> taken = std::chrono::steady_clock::now() - start;
  std::cout << Format("fps {0:F1}", frames / taken.count()) << std::endl;
}

// The middle of the pixel that is counted from the top left.
Vec2 Player::PointOf(const Step& step, size_t firstArgument) const {
  _phone.RequireGame();
  const Vec2 screen = Screen::Size();
  // On a screen 1080 high, 10 20 becomes (10.5, 1059.5). The half also puts x 1920 on a screen
  // 1920 wide at 1920.5, which is outside.
  const Vec2 point(step.Number(firstArgument) + 0.5,
                   screen.y - step.Number(firstArgument + 1) - 0.5);
  if (!Rect{{0, 0}, screen}.Contains(point)) throw StepFailure("The point is off the screen.");
  return point;
}

// It must be in the same place twice running, or it would slide away from under the finger.
Vec2 Player::WaitForControl(const std::string& label) {
  std::optional<SeenControl> control;
  Expect(Patience, "No such control could be pressed", [&] {
    // Keeps the new sighting and compares it with the last one. The first try has none before it,
    // so at least one frame passes, and a control that vanishes in between starts the count anew.
    const std::optional<SeenControl> before = std::exchange(control, FindPressable(label));
    return before && control && glm::distance(before->Point, control->Point) < 1;
  });
  // Expect returns only when the condition has just held, so there is a value here.
  return control->Point;
}

void Player::Expect(double seconds, const std::string& otherwise,
                    const std::function<bool()>& condition) {
  // If the game quits meanwhile, WaitUntil throws by itself and the screen is not printed.
  if (_phone.WaitUntil(seconds, condition)) return;
  PrintScreen();
  throw StepFailure(Format("{0} within {1} s.", otherwise, seconds));
}

}  // namespace Kerbside
