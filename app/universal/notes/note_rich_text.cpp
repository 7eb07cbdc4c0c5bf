/*
 * Turns note text into its stored HTML form and back by handing both directions to foundation's
 * writer and reader.
 */
#include "app/universal/notes/note_rich_text.h"

#include "platform/foundation/attributed_string_html.h"
#include "platform/foundation/log.h"

namespace velmora {

platform::store::RichText storedRichText(const platform::foundation::AttributedString& text) {
  return platform::store::RichText{platform::foundation::writeHtml(text)};
}

std::optional<platform::foundation::AttributedString>
attributedText(const std::optional<platform::store::RichText>& stored) {
  if (!stored) return std::nullopt;
  platform::foundation::HtmlReadResult read = platform::foundation::readHtml(stored->html);
  if (!read.text) platform::foundation::log("error reading a stored note: " + read.error);
  // A member of a local is not moved implicitly on return, so std::move spares a copy of the text.
  return std::move(read.text);
}

} // namespace velmora
