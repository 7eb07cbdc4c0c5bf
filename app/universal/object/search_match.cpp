#include "app/universal/object/search_match.h"

#include "app/universal/object/uvl_object.h"
#include "platform/foundation/diacritics.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

namespace velmora {

namespace foundation = platform::foundation;

namespace {

// Plain ASCII, as most names and subtitles are: the same steps in one pass over one copy (a list
// load cleans every object's texts). None when the text holds anything else.
std::optional<std::string> asciiSearchKey(std::string_view text) {
  std::string key;
  key.reserve(text.size());
  for (const char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return std::nullopt;
    if (c == '\'') continue;
    key.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
  }
  const auto kept = [](char c) { return !foundation::isWhitespaceOrNewline(static_cast<char32_t>(c)); };
  key.erase(std::find_if(key.rbegin(), key.rend(), kept).base(), key.end());
  key.erase(key.begin(), std::find_if(key.begin(), key.end(), kept));
  return key;
}

} // namespace

std::string searchKey(std::string_view text) {
  if (std::optional<std::string> key = asciiSearchKey(text)) return std::move(*key);
  std::string cleaned = foundation::replacingOccurrences(text, "'", "");
  cleaned = foundation::replacingOccurrences(cleaned, "\u2019", "");
  return foundation::trimmingWhitespaceAndNewlines(
      foundation::lowercased(foundation::removingDiacritics(cleaned)));
}

SearchMatch searchMatch(std::string_view term, UVLObject& object) {
  const std::string wanted = searchKey(term);
  if (wanted.empty()) return {};
  const auto holdsTerm = [&wanted](std::string_view text) {
    return searchKey(text).find(wanted) != std::string::npos;
  };
  // The subtitle is worked out only when the name does not match.
  if (holdsTerm(object.name())) return {true, 1.0};
  if (holdsTerm(object.subtitle())) return {true, 0.75};
  if (holdsTerm(object.type.proper())) return {true, 0.5};
  return {};
}

} // namespace velmora
