#pragma once

#include <span>
#include <vector>

#include "engine/core/event.h"
#include "engine/ui/modal_screen.h"
#include "engine/ui/ui_builder.h"
#include "services/consent/consent_store.h"
#include "services/consent/consent_style.h"

namespace Kerbside {

// What one of the forms says.
struct ConsentQuestions {
  struct Item {
    const char* Name;  // of its control
    const char* Text;
  };

  const char* Title;
  const char* Explanation;
  std::span<const Item> Switches;
  // Beside the button that saves the switches as they are. Either may be missing.
  std::optional<Item> AllOff;
  std::optional<Item> AllOn;
};

// A form over the game that only an answer closes. It builds its canvas on its own object, and
// destroys that when it closes.
class ConsentForm final : public ModalScreen {
 public:
  ConsentForm(const ConsentQuestions& questions, const ConsentPalette& palette,
              ConsentChoices choices)
      : _questions(questions), _palette(palette), _choices(std::move(choices)) {}

  Event<ConsentChoices> OnAnswered;

 private:
  void OnCreate() override;

  void AddSwitch(const UiBuilder& list, size_t index);
  // `all` is what it sets every switch to, if anything.
  void AddButton(const UiBuilder& row, ConsentQuestions::Item item, std::optional<bool> all);
  void Answer(std::optional<bool> all);

  ConsentQuestions _questions;
  ConsentPalette _palette;
  ConsentChoices _choices;
};

}  // namespace Kerbside
