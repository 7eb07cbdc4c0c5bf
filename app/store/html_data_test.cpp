#include "app/store/html_data.h"

#include "platform/foundation/attributed_string_html.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using platform::foundation::AttributedString;
using platform::foundation::TextAttributes;

TEST(HtmlData, IsAWholeDocumentThatReadsBackToTheSameTextAndStyling) {
  TextAttributes bold;
  bold.bold = true;
  TextAttributes link;
  link.link = "https://example.com/?a=1&b=<2>";
  AttributedString notes("Session one\n", bold);
  notes.append("The party met <Mira> & fled.\n\n");
  notes.append("map", link);

  for (const AttributedString& text : {notes, AttributedString()}) {
    const auto data = velmora::htmlData(text);
    ASSERT_TRUE(data.has_value());
    const std::string document(data->begin(), data->end());
    EXPECT_TRUE(document.starts_with("<!DOCTYPE html><html>")) << document;
    EXPECT_TRUE(document.ends_with("</body></html>")) << document;
    const auto back = platform::foundation::readHtml(document);
    ASSERT_TRUE(back.text.has_value()) << back.error;
    EXPECT_EQ(back.text->string(), text.string()) << document;
    EXPECT_EQ(back.text->runs(), text.runs()) << document;
  }
}

} // namespace
