#pragma once

#include <optional>

namespace Kerbside {

// What the level flow needs of the game's job loop. It looks for one on its own object.
class IJobController {
 public:
  // Of the job just completed; nothing before that.
  virtual std::optional<int> CompletedJobReward() const = 0;
  // The player is leaving for the menu.
  virtual void DestroyAdBreak() = 0;

 protected:
  ~IJobController() = default;
};

}  // namespace Kerbside
