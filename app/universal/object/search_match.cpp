#include "app/universal/object/search_match.h"

#include "app/universal/object/uvl_object.h"
#include "platform/foundation/diacritics.h"
#include "platform/foundation/text.h"

#include <algorithm>
#include <string>

namespace velmora {

namespace foundation = platform::foundation;

namespace {

// Plain ASCII, as most names and subtitles are: the same steps in one pass, appended to `key` (a
// list load cleans every object's texts into one buffer). False, with nothing appended, when the
// text holds anything else.
bool appendAsciiSearchKey(std::string_view text, std::string& key) {
  if (!std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; })) return false;
  // Apostrophes go before the blanks are trimmed, so the ends lose both.
  const auto dropped = [](char c) {
    return c == '\'' || foundation::isWhitespaceOrNewline(static_cast<char32_t>(c));
  };
  const auto first = std::ranges::find_if_not(text, dropped);
  const auto last = std::find_if_not(text.rbegin(), std::make_reverse_iterator(first), dropped).base();
  const std::size_t start = key.size();
  key.resize(start + static_cast<std::size_t>(last - first));
  char* out = key.data() + start;
  for (auto at = first; at != last; ++at) {
    const char c = *at;
    if (c == '\'') continue;
    *out++ = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
  }
  key.resize(static_cast<std::size_t>(out - key.data()));
  return true;
}

std::string nonAsciiSearchKey(std::string_view text) {
  std::string cleaned = foundation::replacingOccurrences(text, "'", "");
  cleaned = foundation::replacingOccurrences(cleaned, "\u2019", "");
  return foundation::trimmingWhitespaceAndNewlines(
      foundation::lowercased(foundation::removingDiacritics(cleaned)));
}

} // namespace

std::string searchKey(std::string_view text) {
  std::string key;
  if (appendAsciiSearchKey(text, key)) return key;
  return nonAsciiSearchKey(text);
}

void appendSearchKey(std::string_view text, std::string& key) {
  if (!appendAsciiSearchKey(text, key)) key.append(nonAsciiSearchKey(text));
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
