#include "engine/core/static_reset.h"

#include <utility>
#include <vector>

namespace Kerbside {
namespace {

// Constant-initialised, so it is there before any other file's statics register.
constinit std::vector<std::function<void()>> resets;

}  // namespace

void StaticReset::Register(std::function<void()> reset) { resets.push_back(std::move(reset)); }

void StaticReset::RunAll() {
  for (const auto& reset : resets) reset();
}

}  // namespace Kerbside
