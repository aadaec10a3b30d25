#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

namespace Kerbside {

enum class LogLevel { Info, Warning, Error };

struct LogLine {
  LogLevel Level;
  std::string_view Text;
  // The engine caught an exception on a script's behalf, which always means a fault in the script.
  bool IsCaughtException = false;
};

// Called on the thread that logs, one line at a time. It must not log.
using LogSink = std::function<void(const LogLine&)>;

// The plain log. Safe from any thread, and without an engine, when it writes to the terminal.
class Log {
 public:
  static void Info(std::string_view text);
  static void Warning(std::string_view text);
  static void Error(std::string_view text);
  static void CaughtException(std::string_view where, const std::exception_ptr& exception);

  static void WriteToTerminal(const LogLine& line);

  // Sends the log to `sink` for as long as it lives. An empty sink means the terminal.
  class Redirect {
   public:
    explicit Redirect(LogSink sink);
    ~Redirect();
    Redirect(const Redirect&) = delete;
    Redirect& operator=(const Redirect&) = delete;

   private:
    LogSink _sink;
    const LogSink* _previous;
  };
};

// Its type and message, whatever was thrown.
std::string DescribeException(const std::exception_ptr& exception);
// Its message alone, whatever was thrown.
std::string ExceptionMessage(const std::exception_ptr& exception);

// Runs `action`. An exception ends it, is logged as coming from `where`, and goes no further.
template <class Action>
void Guarded(std::string_view where, Action&& action) {
  try {
    action();
  } catch (...) {
    Log::CaughtException(where, std::current_exception());
  }
}

}  // namespace Kerbside
