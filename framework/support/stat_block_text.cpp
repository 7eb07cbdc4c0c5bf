/*
 * Cuts and searches text byte for byte with std::string_view, leaving replacement and trimming to
 * the platform's text functions; each function returns a new string or a flag and keeps no state.
 */
#include "framework/support/stat_block_text.h"

#include "platform/foundation/text.h"

namespace quorin::stat_block_text {

bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string removingAll(std::string_view text, std::string_view target) {
  return platform::foundation::replacingOccurrences(text, target, "");
}

std::string removingFirst(std::string_view text, std::string_view target) {
  const std::size_t found = target.empty() ? std::string_view::npos : text.find(target);
  if (found == std::string_view::npos) return std::string(text);
  std::string result(text);
  result.erase(found, target.size());
  return result;
}

std::string textBefore(std::string_view text, std::string_view separator) {
  // Without a separator, find gives npos, which substr takes as the whole length.
  return std::string(text.substr(0, text.find(separator)));
}

std::string trimmed(std::string_view text) {
  return platform::foundation::trimmingWhitespaceAndNewlines(text);
}

} // namespace quorin::stat_block_text
