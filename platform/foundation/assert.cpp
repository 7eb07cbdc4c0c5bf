#include "platform/foundation/assert.h"

#include "platform/foundation/log.h"

#include <cstdio>
#include <cstdlib>
#include <string>

namespace platform::foundation {
namespace {

std::string describe(std::string_view message, const std::source_location& where) {
  return "Programmer error: " + std::string(message) + " (" + where.file_name() + ":" +
         std::to_string(where.line()) + ")";
}

// Straight to standard error: a log capture of a test must not swallow the reason for an abort.
[[noreturn]] void stop(const std::string& description) {
  std::fprintf(stderr, "%s\n", description.c_str());
  std::fflush(stderr);
  std::abort();
}

} // namespace

void programmerError(std::string_view message, std::source_location where) {
#ifdef NDEBUG
  log(describe(message, where));
#else
  stop(describe(message, where));
#endif
}

void unreachable(std::string_view message, std::source_location where) {
  stop(describe(message, where));
}

} // namespace platform::foundation
