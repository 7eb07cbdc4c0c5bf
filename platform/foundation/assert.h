#pragma once

// Programmer errors: what only a bug can cause (an unknown key, a construct a caller must not
// pass, a case a switch forgot). In debug builds a failure logs and stops the program at once; in
// release builds it logs and the caller takes its safe path, so that a user's data survives a bug.
// Failures the environment or outside input can cause go through expected.h instead.

#include <source_location>
#include <string_view>

namespace platform::foundation {

/// Reports a programmer error, "Programmer error: <message> (<file>:<line>)": debug builds write it
/// to standard error and abort; release builds log it and return.
void programmerError(std::string_view message, std::source_location where = std::source_location::current());

/// Checks `condition`, reporting a programmer error with `message` when it fails. Returns the
/// condition, so that release builds can take a safe path: `if (!check(ok, "…")) return {};`.
inline bool check(bool condition, std::string_view message,
                  std::source_location where = std::source_location::current()) {
  if (!condition) [[unlikely]]
    programmerError(message, where);
  return condition;
}

/// Marks a place no path reaches, such as after a switch that covers every case (write no
/// `default:`, so that the compiler flags a new case). Reports and aborts in every build.
[[noreturn]] void unreachable(std::string_view message,
                              std::source_location where = std::source_location::current());

} // namespace platform::foundation
