/*
 * Sends each log line to the current sink, or to the terminal when there is none. One mutex covers
 * both the choice of sink and the call to it, so a Redirect cannot end while its sink is in use. A
 * caught exception is logged first and raised to OnExceptionCaught after the lock is released.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <mutex>
#include <utility>

#include "engine/core/exception_watch.h"
#include "engine/core/format.h"

namespace Kerbside {
namespace {

constinit std::mutex sinkMutex;
constinit const LogSink* currentSink = nullptr;

void Write(const LogLine& line) {
  // The mutex is not recursive, so a sink that logged would lock it twice on one thread.
  const std::lock_guard lock(sinkMutex);
  if (currentSink && *currentSink) {
    (*currentSink)(line);
  } else {
    Log::WriteToTerminal(line);
  }
}

}  // namespace

std::string DescribeException(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& known) {
    return Format("{0}", known);
  } catch (...) {
    return "something that is no std::exception";
  }
}

std::string ExceptionMessage(const std::exception_ptr& exception) {
  try {
    std::rethrow_exception(exception);
  } catch (const std::exception& known) {
    return known.what();
  } catch (...) {
    return "something that is no std::exception";
  }
}

void Log::Info(std::string_view text) { Write({LogLevel::Info, text}); }

void Log::Warning(std::string_view text) { Write({LogLevel::Warning, text}); }

void Log::Error(std::string_view text) { Write({LogLevel::Error, text}); }

void Log::CaughtException(std::string_view where, const std::exception_ptr& exception) {
  const std::string text = Format("Exception in {0}: {1}", where, DescribeException(exception));
  Write({LogLevel::Error, text, true});
  OnExceptionCaught.Raise(text);
}

void Log::WriteToTerminal(const LogLine& line) {
  // Indexed by LogLevel, so the order must match the enum.
  constexpr const char* Labels[] = {"", "Warning: ", "Error: "};
  std::string text = Labels[static_cast<int>(line.Level)];
  // Lines quote servers and files; their control characters must not steer the terminal.
  for (const char c : line.Text) {
    // Bytes from 0x80 up pass whether char is signed or not, which keeps UTF-8 text whole.
    const bool isControl = (c >= 0 && c < ' ' && c != '\n' && c != '\t') || c == '\x7F';
    text += isControl ? '?' : c;
  }
  std::FILE* stream = line.Level == LogLevel::Info ? stdout : stderr;
  std::fprintf(stream, "%s\n", text.c_str());
  std::fflush(stream);
}

Log::Redirect::Redirect(LogSink sink) : _sink(std::move(sink)) {
  const std::lock_guard lock(sinkMutex);
  // The global points into this object, so nested redirects must end in reverse order.
  _previous = std::exchange(currentSink, &_sink);
}

Log::Redirect::~Redirect() {
  const std::lock_guard lock(sinkMutex);
  currentSink = _previous;
}

}  // namespace Kerbside
