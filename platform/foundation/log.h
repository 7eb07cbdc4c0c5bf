#pragma once

// The console for developers. Lines go to standard error, or to the innermost `LogCapture` while
// one is alive so that tests can read what was logged.

#include <string>
#include <string_view>
#include <vector>

namespace platform::foundation {

/// Writes one console line.
void log(std::string_view line);

/// While alive, collects every logged line instead of printing it. Captures nest; the innermost
/// one receives the lines. Intended for tests on the main thread.
class LogCapture {
public:
  LogCapture();
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  const std::vector<std::string>& lines() const { return lines_; }
  bool contains(std::string_view line) const;
  void clear() { lines_.clear(); }

private:
  friend void log(std::string_view line);
  std::vector<std::string> lines_;
  LogCapture* outer_;
};

} // namespace platform::foundation
