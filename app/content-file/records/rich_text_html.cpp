/*
 * In both directions the text is parsed and written anew, so the result is writeHtml's markup and
 * not the input's own.
 */
#include "app/content-file/records/rich_text_html.h"

#include "platform/foundation/attributed_string_html.h"
#include "platform/foundation/log.h"

#include <string_view>

namespace velmora {

using platform::foundation::Data;
using platform::foundation::readHtml;
using platform::foundation::writeHtml;

std::optional<Data> htmlData(const std::optional<platform::store::RichText>& richText) {
  if (!richText) return std::nullopt;
  // Unreadable stored text gives none without a log line, unlike the import below.
  const auto read = readHtml(richText->html);
  if (!read.text) return std::nullopt;
  const auto html = writeHtml(*read.text);
  return Data(html.begin(), html.end());
}

std::optional<platform::store::RichText> richTextFrom(const std::optional<Data>& bytes) {
  if (!bytes) return std::nullopt;
  // The bytes are viewed in place with their length, so they need no terminator.
  const auto read = readHtml(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  if (!read.text) {
    platform::foundation::log("error: " + read.error);
    return std::nullopt;
  }
  return platform::store::RichText{writeHtml(*read.text)};
}

} // namespace velmora
