#pragma once

#include <string>

#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/canvas.h"

namespace Kerbside {

// A reminder as the system shows it while the game runs: a card at the top of the screen, over
// everything, that goes after a few seconds or at a tap. It builds its canvas on its own object,
// and destroys that when it goes. It lets the game hear every input but the tap on it.
class NotificationCard final : public Component {
 public:
  static constexpr float ShownSeconds = 5;  // real time, on top of the fade in
  static constexpr int Order = ScreenOrder::SystemDialog + 100;

  NotificationCard(std::string title, std::string body)
      : _title(std::move(title)), _body(std::move(body)) {}

 private:
  void OnCreate() override;

  Routine Linger();
  void Go();

  std::string _title;
  std::string _body;
  Ref<CanvasGroup> _group;
};

}  // namespace Kerbside
