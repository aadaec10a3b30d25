#pragma once

#include "engine/ui/modal_screen.h"
#include "engine/ui/ui_builder.h"
#include "services/native/system_ui.h"

namespace Kerbside {

// An alert on screen. It builds its canvas on its own object, and destroys that when it is
// answered. Each button's object is named by its text.
class SystemDialog final : public ModalScreen {
 public:
  SystemDialog(Alert alert, std::string icon) : _alert(std::move(alert)), _icon(std::move(icon)) {}

 private:
  void OnCreate() override;
  void OnFrame() override;

  Ref<Button> AddButton(const UiBuilder& row, const AlertButton& answer, Emphasis emphasis,
                        float width);

  Alert _alert;
  std::string _icon;
  Ref<Button> _back;
};

}  // namespace Kerbside
