/*
 * Keeps the steps a reader has gone down as a stack, and joins them into text only when asked, as
 * a failure does.
 */
#include "app/content-codec/path.h"

namespace velmora::record {

Path::Step Path::enter(std::string_view key) {
  steps_.emplace_back(key);
  return Step(*this);
}

Path::Step Path::enter(std::size_t index) {
  steps_.emplace_back(index);
  return Step(*this);
}

std::string Path::text() const {
  std::string text;
  for (const auto& step : steps_) {
    if (const auto* key = std::get_if<std::string_view>(&step)) {
      // Only a key after something takes a dot: features, 2, name gives features[2].name.
      if (!text.empty()) text += '.';
      text += *key;
    } else {
      text += '[' + std::to_string(std::get<std::size_t>(step)) + ']';
    }
  }
  return text;
}

void Path::fail(std::string_view problem) const {
  throw quorin::DecodingError(text(), problem);
}

} // namespace velmora::record
