#pragma once

// Rich text from and to a small, safe subset of HTML. Reading never fetches anything and runs
// nothing: scripts, styles, frames, objects and images are dropped, unknown tags lose their markup
// but keep their text, and links are kept as text attributes only.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "platform/foundation/attributed_string.h"

namespace platform::foundation {

inline constexpr std::size_t kHtmlMaximumBytes = 64U * 1024U * 1024U;
inline constexpr std::size_t kHtmlMaximumDepth = 32;

/// Either the text, or an error saying why the input was refused.
struct HtmlReadResult {
  std::optional<AttributedString> text;
  std::string error;
};

/// Paragraphs and line breaks become "\n"; list items start with "• " or "N. "; headings are bold
/// and larger. Refuses input over `kHtmlMaximumBytes` or nested deeper than `kHtmlMaximumDepth`.
HtmlReadResult readHtml(std::string_view html);

/// Writes `text` so that `readHtml` gives it back (colours to the nearest 0-255 step).
std::string writeHtml(const AttributedString& text);

} // namespace platform::foundation
