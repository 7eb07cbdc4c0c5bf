/*
 * Cuts a text at each separator into views that stay valid only as long as the text's own storage.
 */
#include "platform/foundation/split_views.h"

#include <cstddef>

namespace platform::foundation {

std::vector<std::string_view> splitViews(std::string_view text, std::string_view separator) {
  if (separator.empty()) return {text};
  std::vector<std::string_view> pieces;
  std::size_t start = 0;
  for (std::size_t found = text.find(separator); found != std::string_view::npos;
       found = text.find(separator, start)) {
    pieces.push_back(text.substr(start, found - start));
    start = found + separator.size();
  }
  // The rest after the last separator, even when empty: "a,b," gives "a", "b", "".
  pieces.push_back(text.substr(start));
  return pieces;
}

} // namespace platform::foundation
