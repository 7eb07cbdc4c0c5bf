#pragma once

// Rich texts written as plain text with tag pairs ("Level : <regular>3</regular>"), turned into
// attributed text by a base style and styles named after the tags. A tag is a name of ASCII letters
// between "<" and ">" ("</" for the end); anything else between angle brackets is ordinary text.
// Tags never appear in the result: a tag that names no style leaves its span in the styles around
// it, and an end tag without its start tag is dropped. Spans may nest; the innermost style wins
// where they disagree. A start tag left open runs to the end of the text.

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "platform/foundation/attributed_string.h"

namespace platform::foundation {

struct MarkupStyles {
  /// What every character takes.
  TextAttributes base;
  /// Laid over the base inside the spans of the tag of the same name.
  std::map<std::string, TextAttributes, std::less<>> named;
};

AttributedString renderMarkup(std::string_view markup, const MarkupStyles& styles);

/// `over` laid on `under`: what `over` sets replaces, and its flags add to those of `under`.
TextAttributes overlaid(const TextAttributes& under, const TextAttributes& over);

} // namespace platform::foundation
