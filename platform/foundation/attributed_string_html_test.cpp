/*
 * Feeds markup to `readHtml` and checks the plain text, the attributes found at chosen byte
 * offsets and the refusals, then writes styled text with `writeHtml` and reads it back. Tests that
 * expect success go mostly through `readOk`, which reports an error as a test failure and still
 * hands back a value. Tests that look at the error itself, or at whether there is text at all,
 * call `readHtml` directly.
 */
#include "platform/foundation/attributed_string_html.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace platform::foundation {
namespace {

// Uses EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
// After a refusal the caller gets empty text, so its own comparison still runs and the remaining
// cases of a table are still tried.
AttributedString readOk(std::string_view html) {
  HtmlReadResult result = readHtml(html);
  EXPECT_TRUE(result.error.empty()) << html << ": " << result.error;
  return result.text.value_or(AttributedString());
}

TEST(AttributedStringHtmlTest, ReadsTextOfTheSafeSubset) {
  struct Case {
    std::string html;
    std::string text;
  };
  // Breaks between blocks separate, so two paragraphs give one "\n" and none at the end, while
  // `<br>` stands for a newline even when it comes last. A run of blanks shrinks to one space; at
  // the very start it vanishes, at the end one space stays. Character references for zero, a
  // surrogate or a number beyond Unicode each give one U+FFFD, and an unknown named one stays as
  // typed.
  const std::vector<Case> cases{
      {"<p>First</p><p>Second</p>", "First\nSecond"},
      {"line one<br>line two<br/>", "line one\nline two\n"},
      {"  lots   of\n\t space  ", "lots of space "},
      {"<ul><li>Sword</li><li>Shield</li></ul>", "\u2022 Sword\n\u2022 Shield"},
      {"<ol><li>Roll</li><li>Add</li></ol><p>Done</p>", "1. Roll\n2. Add\nDone"},
      {"<h2>Goblins</h2>Small and sneaky", "Goblins\nSmall and sneaky"},
      {"Tom &amp; Jerry &lt;3 &#233;&#x1F409; &copy; &bogus; & alone",
       "Tom & Jerry <3 \u00E9\U0001F409 \u00A9 &bogus; & alone"},
      {"&#0;&#xD800;&#99999999;", "\uFFFD\uFFFD\uFFFD"},
      {"<custom-tag data-x=\"1\">kept <blink>text</blink></custom-tag>", "kept text"},
      {"a <!-- hidden <b>note</b> --> b", "a b"},
      {"<!DOCTYPE html><html><head><title>T</title></head><body>Body</body></html>", "Body"},
      {"5 < 6 and 7 > 2", "5 < 6 and 7 > 2"},
      {"<p>unclosed<p>next", "unclosed\nnext"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(readOk(c.html).string(), c.text) << c.html;
}

TEST(AttributedStringHtmlTest, HostileMarkupIsDroppedAndNothingIsLoaded) {
  struct Case {
    std::string html;
    std::string text;
  };
  // Dropped elements take their content with them, and a script that is never closed swallows the
  // rest of the input. The `</b>` inside the first script must not end it. In the last case the
  // quote never closes, so there is no complete tag and the characters stay as text.
  const std::vector<Case> cases{
      {"a<script>document.write('<b>x</b>')</script>b", "ab"},
      {"a<SCRIPT type=\"text/javascript\">alert(1)</ScRiPt >b", "ab"},
      {"a<style>p { color: red }</style>b", "ab"},
      {"a<iframe src=\"https://evil.example/\">fallback</iframe>b", "ab"},
      {"a<img src=\"file:///etc/passwd\" onerror=\"alert(1)\">b", "ab"},
      {"a<object data=\"x.swf\"><param name=a value=b>inner</object>b", "ab"},
      {"a<script>never closed", "a"},
      {"<p onclick=\"alert(1)\" style=\"background-image:url(http://x/)\">safe</p>", "safe"},
      {"<a href=\"javascript:alert(1)\">click</a>", "click"},
      {"<b attr=\"unterminated>text", "<b attr=\"unterminated>text"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(readOk(c.html).string(), c.text) << c.html;
  // References are decoded in attribute values too: `&amp;` in the address must arrive as a plain
  // `&`.
  const AttributedString link = readOk("<a href=\"https://example.com/?a=1&amp;b=2\">site</a>");
  EXPECT_EQ(link.attributes(0).link, "https://example.com/?a=1&b=2");
}

TEST(AttributedStringHtmlTest, ReadsStyling) {
  const AttributedString text = readOk(
      "<b>B</b><strong>S</strong><i>I</i><em>E</em><u>U</u><del>D</del>"
      "<span style=\"color:#ff0000; background-color: rgb(0, 0, 255); font-size: 20px\">C</span>"
      "<font color=\"green\" face=\"'Liberation Serif', serif\" size=\"5\">F</font>"
      "<span style=\"font-weight:700;font-style:italic;text-decoration:underline line-through\">W</span>"
      "<p style=\"text-align:center\">M</p><h1>H</h1>");
  // The offsets used below depend on this exact string: C is at 6, F at 7, W at 8, M at 10 and H
  // at 12, with newlines at 9 and 11. A mismatch therefore ends the test here.
  ASSERT_EQ(text.string(), "BSIEUDCFW\nM\nH");
  EXPECT_TRUE(text.attributes(0).bold);
  EXPECT_TRUE(text.attributes(1).bold);
  EXPECT_TRUE(text.attributes(2).italic);
  EXPECT_TRUE(text.attributes(3).italic);
  EXPECT_TRUE(text.attributes(4).underline);
  EXPECT_TRUE(text.attributes(5).strikethrough);
  const TextAttributes& coloured = text.attributes(6);
  EXPECT_EQ(coloured.foregroundColor, (TextColor{1, 0, 0, 1}));
  EXPECT_EQ(coloured.backgroundColor, (TextColor{0, 0, 1, 1}));
  EXPECT_EQ(coloured.pointSize, 20);
  const TextAttributes& font = text.attributes(7);
  // Of the list of families only the first is kept, without its quotes.
  EXPECT_EQ(font.fontName, "Liberation Serif");
  EXPECT_EQ(font.pointSize, 24);
  // The named colour green is 0,128,0 in CSS, so the channel is 128/255 and not 1.
  EXPECT_EQ(font.foregroundColor, (TextColor{0, 128 / 255.0, 0, 1}));
  const TextAttributes& weighted = text.attributes(8);
  EXPECT_TRUE(weighted.bold && weighted.italic && weighted.underline && weighted.strikethrough);
  EXPECT_EQ(text.attributes(10).alignment, ParagraphAlignment::center);
  // Text whose markup names no alignment has none set, which differs from being set to a default.
  EXPECT_FALSE(text.attributes(0).alignment.has_value());
  EXPECT_TRUE(text.attributes(12).bold);
  EXPECT_EQ(text.attributes(12).pointSize, 32);
}

TEST(AttributedStringHtmlTest, RefusesTooDeepOrTooLargeInput) {
  const auto nested = [](int depth) {
    std::string html;
    for (int level = 0; level < depth; ++level)
      html += "<span>";
    html += "deep";
    for (int level = 0; level < depth; ++level)
      html += "</span>";
    return html;
  };
  // The limit is inclusive: 32 open elements are read, the 33rd is refused.
  EXPECT_EQ(readOk(nested(32)).string(), "deep");
  const HtmlReadResult tooDeep = readHtml(nested(33));
  EXPECT_FALSE(tooDeep.text.has_value());
  EXPECT_NE(tooDeep.error.find("32"), std::string::npos) << tooDeep.error;
  // Closed siblings do not add up to depth.
  std::string siblings;
  // `<br>` and `<img>` have no end tag. If they counted as open elements, this input would pass
  // the limit of 32 within the first 17 rounds.
  for (int index = 0; index < 100; ++index)
    siblings += "<b>x</b><br><img src=a>";
  EXPECT_TRUE(readHtml(siblings).error.empty());

  // One byte over the limit and free of tags, so size is the only ground for refusal.
  const std::string large(kHtmlMaximumBytes + 1, 'a');
  const HtmlReadResult tooLarge = readHtml(large);
  EXPECT_FALSE(tooLarge.text.has_value());
  EXPECT_NE(tooLarge.error.find("64 MiB"), std::string::npos) << tooLarge.error;
}

TEST(AttributedStringHtmlTest, WrittenHtmlReadsBackTheSame) {
  TextAttributes heading;
  heading.bold = true;
  heading.pointSize = 22.5;
  heading.fontName = "Liberation Serif";
  // Only "Title" carries the alignment. The newline after it is appended without attributes, so
  // the comparison of runs fails if reading spreads the alignment onto it.
  heading.alignment = ParagraphAlignment::center;
  TextAttributes coloured;
  coloured.foregroundColor = TextColor{1, 0, 0, 1};
  // The alpha lies exactly on a 0-255 step. A value such as 0.5 would come back as a neighbouring
  // step and the runs would differ.
  coloured.backgroundColor = TextColor{0, 0, 1, 128 / 255.0};
  coloured.italic = true;
  coloured.underline = true;
  coloured.strikethrough = true;
  TextAttributes link;
  link.link = "https://example.com/?q=\"a\"&b=<c>";

  AttributedString text("Title", heading);
  // Double spaces, a tab, blanks before a newline and an empty line would all collapse under the
  // ordinary reading rules, so this passes only if the writer marks them to be kept.
  text.append("\n  two spaces\tand tab  \n\n");
  text.append("red <&> \"text\"", coloured);
  text.append(" ");
  text.append("a link", link);
  text.append(" \u00E9\u00A0end\n");
  const std::string html = writeHtml(text);
  const HtmlReadResult back = readHtml(html);
  ASSERT_TRUE(back.text.has_value()) << back.error;
  EXPECT_EQ(back.text->string(), text.string()) << html;
  EXPECT_EQ(back.text->runs(), text.runs()) << html;
  EXPECT_EQ(readOk(writeHtml(AttributedString())).string(), "");
}

} // namespace
} // namespace platform::foundation
