#pragma once

// The markup tags of rich texts: builders put a start tag, a span of text and the matching end
// tag together, and the program's rich-text renderer gives each tag name its style. The tags are
// plain text, so a text shown without the renderer shows them as they are.

#include <string>

namespace quorin {

struct DnDFontTag {
  inline static const std::string boldS = "<bold>";
  inline static const std::string boldE = "</bold>";
  inline static const std::string boldUnderS = "<boldUnderline>";
  inline static const std::string boldUnderE = "</boldUnderline>";
  inline static const std::string mediumS = "<medium>";
  inline static const std::string mediumE = "</medium>";
  inline static const std::string regularS = "<regular>";
  inline static const std::string regularE = "</regular>";
  inline static const std::string italicS = "<italic>";
  inline static const std::string italicE = "</italic>";
  inline static const std::string lightS = "<light>";
  inline static const std::string lightE = "</light>";
};

} // namespace quorin
