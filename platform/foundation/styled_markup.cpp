/*
 * Turns tagged text into attributed text in one pass from left to right. The renderer looks for
 * each "<", and where a tag starts there it appends the text before it in the styles of the spans
 * open at that point, then opens or closes a span. The open spans form a stack of names, from
 * which the attributes are worked out afresh for each piece.
 */
#include "platform/foundation/styled_markup.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace platform::foundation {

namespace {

struct MarkupTag {
  std::string_view name;
  bool closing = false;
  std::size_t length = 0; // of the whole tag, brackets included
};

bool isAsciiLetter(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// The tag that starts at `text[0]` ('<'), if it is one.
std::optional<MarkupTag> tagAt(std::string_view text) {
  const bool closing = text.size() > 1 && text[1] == '/';
  const std::size_t nameStart = closing ? 2 : 1;
  std::size_t end = nameStart;
  while (end < text.size() && isAsciiLetter(text[end]))
    ++end;
  // For "</b>" the name starts at 2 and ends at 3, so the length is 4. An empty name, a character
  // that is no letter or a missing ">" makes it ordinary text.
  if (end == nameStart || end >= text.size() || text[end] != '>') return std::nullopt;
  return MarkupTag{text.substr(nameStart, end - nameStart), closing, end + 1};
}

template <typename T>
void overlay(std::optional<T>& under, const std::optional<T>& over) {
  if (over) under = over;
}

class MarkupRenderer {
public:
  explicit MarkupRenderer(const MarkupStyles& styles) : styles_(styles) {}

  AttributedString render(std::string_view markup) {
    std::size_t textStart = 0;
    std::size_t position = markup.find('<');
    while (position != std::string_view::npos) {
      const std::optional<MarkupTag> tag = tagAt(markup.substr(position));
      if (!tag) {
        // `textStart` stays put, so this "<" goes out with the text around it. The search resumes
        // one character on, so "<<b>" still finds its tag.
        position = markup.find('<', position + 1);
        continue;
      }
      result_.append(markup.substr(textStart, position - textStart), current());
      tag->closing ? close(tag->name) : open(tag->name);
      textStart = position + tag->length;
      position = markup.find('<', textStart);
    }
    result_.append(markup.substr(textStart), current());
    return std::move(result_);
  }

private:
  void open(std::string_view name) { open_.push_back(name); }

  // Closes the innermost span of `name` and any left open inside it.
  void close(std::string_view name) {
    const auto innermost = std::find(open_.rbegin(), open_.rend(), name);
    if (innermost == open_.rend()) return;
    // A reverse iterator's base lies one past its element, hence the `next`: with bold and medium
    // open, closing bold erases from bold itself, and medium with it.
    open_.erase(std::next(innermost).base(), open_.end());
  }

  // Goes from the outermost span to the innermost, so the later style wins.
  TextAttributes current() const {
    TextAttributes attributes = styles_.base;
    for (std::string_view name : open_)
      if (const auto style = styles_.named.find(name); style != styles_.named.end())
        attributes = overlaid(attributes, style->second);
    return attributes;
  }

  const MarkupStyles& styles_;
  std::vector<std::string_view> open_;
  AttributedString result_;
};

} // namespace

AttributedString renderMarkup(std::string_view markup, const MarkupStyles& styles) {
  return MarkupRenderer(styles).render(markup);
}

TextAttributes overlaid(const TextAttributes& under, const TextAttributes& over) {
  TextAttributes result = under;
  overlay(result.fontName, over.fontName);
  overlay(result.pointSize, over.pointSize);
  overlay(result.foregroundColor, over.foregroundColor);
  overlay(result.backgroundColor, over.backgroundColor);
  overlay(result.link, over.link);
  overlay(result.alignment, over.alignment);
  // Flags have no unset state, so a nested style can add bold but not take it away.
  result.bold = under.bold || over.bold;
  result.italic = under.italic || over.italic;
  result.underline = under.underline || over.underline;
  result.strikethrough = under.strikethrough || over.strikethrough;
  return result;
}

} // namespace platform::foundation
