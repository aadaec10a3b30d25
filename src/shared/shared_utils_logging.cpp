/*
 * All these loggers end in Write, which drops what EnableLogs silences, puts the prefix before the
 * text and picks the engine's log by type. Log takes its prefix from the source, while the Show
 * functions each bring a fixed one.
 */
#include "engine/core/log.h"
#include "shared/shared_utils.h"

namespace Kerbside::QuorvikGames::Shared {
namespace {

void Write(std::string_view prefix, std::string_view message, MessageTypes type) {
  // Tested before the line is joined, so a silenced message costs no new string. The flag is read
  // on each call, so a change counts from the next message on.
  if (type != MessageTypes::Error && !SharedUtils::EnableLogs) return;
  const std::string line = std::string(prefix).append(message);
  switch (type) {
    case MessageTypes::Info: return Log::Info(line);
    case MessageTypes::Error: return Log::Error(line);
    case MessageTypes::Warning: return Log::Warning(line);
  }
}

std::string_view PrefixOf(MessageSource source) {
  switch (source) {
    case MessageSource::TRN: return "[TARNWICK] ";
    case MessageSource::ZV: return "[ZELVORA] ";
    case MessageSource::QUORVIKADS: return "[QUORVIKADS] ";
  }
  // Reached only with a number outside the enum; the message is then written without a prefix.
  return "";
}

}  // namespace

void SharedUtils::Log(std::string_view message, MessageSource source, MessageTypes type) {
  Write(PrefixOf(source), message, type);
}

void SharedUtils::ShowMessage_TRN(std::string_view message) {
  Write("Tarnwick: ", message, MessageTypes::Info);
}

void SharedUtils::ShowWarning_TRN(std::string_view message) {
  Write("Tarnwick: ", message, MessageTypes::Warning);
}

void SharedUtils::ShowError_TRN(std::string_view message) {
  Write("Tarnwick: ", message, MessageTypes::Error);
}

void SharedUtils::ShowMessage_ZV(std::string_view message) {
  Write("Coinvane: ", message, MessageTypes::Info);
}

void SharedUtils::ShowWarning_ZV(std::string_view message) {
  Write("Zelvora: ", message, MessageTypes::Warning);
}

void SharedUtils::ShowError_ZV(std::string_view message) {
  Write("Zelvora: ", message, MessageTypes::Error);
}

}  // namespace Kerbside::QuorvikGames::Shared
