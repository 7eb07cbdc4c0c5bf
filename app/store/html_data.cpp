/*
 * Wraps the HTML written for a rich text in a fixed document head and tail, and turns such bytes
 * back into rich text through the HTML reader.
 */
#include "app/store/html_data.h"

#include "platform/foundation/attributed_string_html.h"
#include "platform/foundation/log.h"

#include <string>

namespace velmora {

namespace {

// No white space between the tags: a reader would keep it as text.
constexpr std::string_view documentStart = "<!DOCTYPE html><html><head><meta charset=\"UTF-8\"></head><body>";
constexpr std::string_view documentEnd = "</body></html>";

} // namespace

std::optional<platform::foundation::Data> htmlData(const platform::foundation::AttributedString& text) {
  std::string document(documentStart);
  document += platform::foundation::writeHtml(text);
  document += documentEnd;
  return platform::foundation::Data(document.begin(), document.end());
}

std::optional<platform::foundation::AttributedString>
attributedStringFromHTML(const platform::foundation::Data& data) {
  // The bytes are taken over as they are; whether they can be read is left to readHtml.
  const std::string html(data.begin(), data.end());
  platform::foundation::HtmlReadResult result = platform::foundation::readHtml(html);
  // A missing text is the sign of failure, and the reader's reason is logged here because the
  // caller gets only an empty result.
  if (!result.text) platform::foundation::log("error: " + result.error);
  // A member of a local is not moved implicitly on return, so without std::move the text would be
  // copied.
  return std::move(result.text);
}

} // namespace velmora
