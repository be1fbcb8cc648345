#pragma once

#include <fmt/core.h>
#include <string>
#include <vector>

/// One line for each event, on standard error. Nothing that is logged stops the game.
namespace ondrevo::log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view text);
/// How many errors this process has logged.
int ErrorCount();

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Records a named event. It is only ever a line in the log: nothing is sent anywhere.
inline void Analytics(std::string_view event) { Info("analytics: {}", event); }

/// Keeps a copy of the lines written while it exists, such as "error: There is no save data!".
class Recorder {
 public:
  Recorder();
  ~Recorder();
  Recorder(const Recorder&) = delete;
  Recorder& operator=(const Recorder&) = delete;

  /// How many lines contain `text`.
  int Count(std::string_view text) const;

  std::vector<std::string> lines;
};

}  // namespace ondrevo::log
