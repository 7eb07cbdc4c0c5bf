#include "app/universal/object/search_match.h"

#include "app/universal/object/uvl_object.h"
#include "platform/foundation/diacritics.h"
#include "platform/foundation/text.h"

#include <string>

namespace velmora {

namespace foundation = platform::foundation;

std::string searchKey(std::string_view text) {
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
