#pragma once

#include <string_view>

#include "engine/core/format.h"
#include "shared/shared_utils.h"

namespace Kerbside::QuorvikGames::Shared {

// SharedUtils::Log for one source, with a Format built in. A text without arguments stands as it
// is.
template <MessageSource Source>
struct KitLog {
  static void Info(std::string_view format, const auto&... arguments) {
    SharedUtils::Log(Format(format, arguments...), Source, MessageTypes::Info);
  }
  static void Warning(std::string_view format, const auto&... arguments) {
    SharedUtils::Log(Format(format, arguments...), Source, MessageTypes::Warning);
  }
  static void Error(std::string_view format, const auto&... arguments) {
    SharedUtils::Log(Format(format, arguments...), Source, MessageTypes::Error);
  }
};

using TRNLog = KitLog<MessageSource::TRN>;
using ZVLog = KitLog<MessageSource::ZV>;

}  // namespace Kerbside::QuorvikGames::Shared
