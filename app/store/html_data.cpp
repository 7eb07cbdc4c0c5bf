#include "app/store/html_data.h"

#include "platform/foundation/attributed_string_html.h"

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

} // namespace velmora
