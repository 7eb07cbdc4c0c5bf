#include "app/campaigns/notes/note_text_editing.h"

#include "framework/utility/quorin.h"
#include "platform/foundation/log.h"
#include "platform/foundation/text.h"
#include "platform/ui/text_view.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace velmora::note_text {

namespace {

using platform::foundation::AttributedString;
using platform::foundation::TextAttributes;
using platform::foundation::TextColor;
using platform::graphics::Color;

constexpr int kDarkHighlightStep = 50;

TextColor textColorOf(const Color& color) {
  return {color.red(), color.green(), color.blue(), color.alpha()};
}

// The face a run is drawn in: the last "-" part of its font's name ("Light" without one), or Bold
// and Italic where the run is styled so (the desktop's way of marking them).
std::string faceOf(const TextAttributes& attributes) {
  if (attributes.bold && !attributes.italic) return "Bold";
  if (attributes.italic && !attributes.bold) return "Italic";
  if (attributes.bold && attributes.italic) return "BoldItalic";
  const std::string name = attributes.fontName.value_or("");
  std::string face;
  for (const std::string& part : platform::foundation::split(name, "-"))
    if (!part.empty()) face = part;
  if (face.empty()) return "Light";
  platform::foundation::log("current face name: " + face);
  return face;
}

// Bold and italic keep their Montserrat face; every other face becomes light.
std::string pastedFontName(const std::string& face) {
  return face == "Bold" || face == "Italic" ? "Montserrat-" + face : "Montserrat-Light";
}

bool isLeadByte(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

// `ranges` (UTF-8 bytes, sorted, apart) of `text` in UTF-16 code units, as the text view counts.
std::vector<platform::ui::TextRange> utf16Ranges(std::string_view text,
                                                 const std::vector<platform::foundation::ByteRange>& ranges) {
  std::vector<platform::ui::TextRange> result;
  result.reserve(ranges.size());
  std::size_t byte = 0;
  std::int64_t unit = 0;
  // Lead bytes start a code point; four-byte ones need two UTF-16 units.
  const auto advanceTo = [&](std::size_t target) {
    for (; byte < target && byte < text.size(); ++byte) {
      const auto value = static_cast<unsigned char>(text[byte]);
      if (isLeadByte(text[byte])) unit += value >= 0xF0 ? 2 : 1;
    }
    return unit;
  };
  for (const auto& range : ranges) {
    const std::int64_t start = advanceTo(range.location);
    result.push_back({start, advanceTo(range.location + range.length) - start});
  }
  return result;
}

// Sets `text` back into the text view, keeping the cursor and the selection.
void replaceText(platform::ui::TextView& textView, const AttributedString& text) {
  const platform::ui::TextRange selection = textView.selectedRange();
  textView.setAttributedText(text);
  textView.setSelectedRange(selection);
}

} // namespace

Color appearanceTextColor() {
  return quorin::Quorin::actions().isDarkMode() ? Color::white() : Color::black();
}

Color highlightColor() {
  const Color yellow = Color::fromRgb255(255, 255, 0);
  return quorin::Quorin::actions().isDarkMode() ? yellow.darkened(kDarkHighlightStep) : yellow;
}

std::size_t byteOffsetOfUnit(std::string_view text, std::int64_t unit) {
  std::int64_t counted = 0;
  for (std::size_t byte = 0; byte < text.size(); ++byte) {
    if (!isLeadByte(text[byte])) continue;
    if (counted >= unit) return byte;
    counted += static_cast<unsigned char>(text[byte]) >= 0xF0 ? 2 : 1;
  }
  return text.size();
}

void highlightMatches(platform::ui::TextView& textView, const std::string& searchText) {
  platform::foundation::log("searchText : " + searchText);
  // The text's own styling is no search's: left alone on every keystroke. New marks replace the old
  // in one step, so marks that stay where they were are not drawn again.
  const std::string text = searchText.empty() ? std::string() : textView.text();
  const auto matches = platform::foundation::caseInsensitiveMatches(text, searchText);
  if (matches.empty()) return textView.clearHighlights();
  textView.setHighlights(utf16Ranges(text, matches), highlightColor());
}

AttributedString removeSearchHighlight(platform::ui::TextView& textView) {
  textView.clearHighlights();
  AttributedString text = textView.attributedText();
  const auto& runs = text.runs();
  // No background in the text itself: it, its cursor and its undo history stay as they are.
  if (std::none_of(runs.begin(), runs.end(), [](const auto& run) { return run.attributes.backgroundColor; }))
    return text;
  AttributedString cleared;
  text.enumerateRuns([&](const platform::foundation::AttributeRun& run, std::string_view part) {
    TextAttributes attributes = run.attributes;
    attributes.backgroundColor.reset();
    cleared.append(part, attributes);
  });
  replaceText(textView, cleared);
  return textView.attributedText(); // as the view holds it
}

void restylePastedRange(platform::ui::TextView& textView, platform::ui::TextRange pasted) {
  platform::foundation::log("textViewDidChange - pasted, updating font");
  if (pasted.length <= 0) return;
  textView.clearHighlights();
  const TextColor foreground = textColorOf(appearanceTextColor());
  // Only the pasted runs: a long note around them is neither read nor laid out again.
  textView.restyle(pasted, [&](TextAttributes attributes) {
    attributes = pastedAttributes(std::move(attributes));
    attributes.backgroundColor.reset();
    attributes.foregroundColor = foreground;
    return attributes;
  });
}

TextAttributes pastedAttributes(TextAttributes attributes) {
  attributes.fontName = pastedFontName(faceOf(attributes));
  attributes.pointSize = kPastedTextSize;
  attributes.bold = false;
  attributes.italic = false;
  return attributes;
}

} // namespace velmora::note_text
