#pragma once

#include <boost/describe/class.hpp>
#include <optional>
#include <vector>

namespace Kerbside {

// One switch after another, in the order of their form.
using ConsentChoices = std::vector<bool>;

// What the player has answered, kept in Consent.json in the data folder.
struct ConsentStore {
  // A damaged file is a warning, and holds no answer.
  static ConsentStore Load(size_t purposeCount, size_t optOutCount);
  // A failure is a warning: the player is then asked again at the next start.
  void Save() const;

  std::optional<ConsentChoices> GdprPurposes;
  std::optional<ConsentChoices> UsOptOuts;
};
BOOST_DESCRIBE_STRUCT(ConsentStore, (), (GdprPurposes, UsOptOuts))

}  // namespace Kerbside
