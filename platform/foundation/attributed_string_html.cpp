/*
 * Turns HTML into styled text and styled text back into HTML. The reader walks the markup once:
 * text between tags is folded and appended in the style of the innermost open element, start tags
 * push an element that carries its inherited and own style, and end tags pop it. Line breaks
 * between blocks are only noted, and written when the next output arrives. The writer goes run by
 * run, wrapping each in tags and style properties the reader understands, and writes spaces the
 * reader would fold as references, so both halves must change together.
 */
#include "platform/foundation/attributed_string_html.h"

#include "platform/foundation/text.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

namespace platform::foundation {

namespace {

struct NamedEntity {
  std::string_view name;
  std::string_view text;
};

constexpr std::array<NamedEntity, 20> kEntities{{
    {"amp", "&"},        {"lt", "<"},          {"gt", ">"},         {"quot", "\""},      {"apos", "'"},
    {"nbsp", "\u00A0"},  {"copy", "\u00A9"},   {"reg", "\u00AE"},   {"trade", "\u2122"}, {"mdash", "\u2014"},
    {"ndash", "\u2013"}, {"hellip", "\u2026"}, {"lsquo", "\u2018"}, {"rsquo", "\u2019"}, {"ldquo", "\u201C"},
    {"rdquo", "\u201D"}, {"bull", "\u2022"},   {"times", "\u00D7"}, {"deg", "\u00B0"},   {"frac12", "\u00BD"},
}};

struct NamedColor {
  std::string_view name;
  TextColor color;
};

// Names must be in lower case, as parseColor lowers its input before it compares. Fractional
// components are a byte divided by 255, so hexColor gets the same byte back: the green part of
// green is 128 again, written as 80.
constexpr std::array<NamedColor, 12> kColors{{
    {"black", {0, 0, 0, 1}},
    {"white", {1, 1, 1, 1}},
    {"red", {1, 0, 0, 1}},
    {"green", {0, 128 / 255.0, 0, 1}},
    {"blue", {0, 0, 1, 1}},
    {"yellow", {1, 1, 0, 1}},
    {"orange", {1, 165 / 255.0, 0, 1}},
    {"purple", {128 / 255.0, 0, 128 / 255.0, 1}},
    {"gray", {128 / 255.0, 128 / 255.0, 128 / 255.0, 1}},
    {"grey", {128 / 255.0, 128 / 255.0, 128 / 255.0, 1}},
    {"silver", {192 / 255.0, 192 / 255.0, 192 / 255.0, 1}},
    {"transparent", {0, 0, 0, 0}},
}};

// Point sizes of h1...h6.
constexpr std::array<double, 6> kHeadingSizes{32, 26, 22, 20, 18, 17};
// Point sizes of <font size="1"> ... <font size="7">.
constexpr std::array<double, 7> kFontTagSizes{10, 13, 16, 18, 24, 32, 48};

struct NamedAlignment {
  std::string_view name;
  ParagraphAlignment alignment;
};

// Used both ways, by parseAlignment for reading and by alignmentName for writing, so each
// alignment needs its entry here to survive a round trip.
constexpr std::array<NamedAlignment, 4> kAlignments{{
    {"left", ParagraphAlignment::left},
    {"center", ParagraphAlignment::center},
    {"right", ParagraphAlignment::right},
    {"justify", ParagraphAlignment::justified},
}};

// Elements whose whole content is dropped, markup and text alike.
constexpr std::array<std::string_view, 8> kDroppedElements{"script",   "style",    "iframe", "object",
                                                           "noscript", "template", "svg",    "head"};
// Elements that never have content and so never nest.
constexpr std::array<std::string_view, 14> kVoidElements{"br",    "img",    "hr",    "input", "meta",
                                                         "link",  "area",   "base",  "col",   "embed",
                                                         "param", "source", "track", "wbr"};
constexpr std::array<std::string_view, 11> kBlockElements{"p",  "div", "h1", "h2", "h3", "h4",
                                                          "h5", "h6",  "li", "ul", "ol"};

template <std::size_t N>
bool contains(const std::array<std::string_view, N>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

// Changes ASCII letters only and ignores the locale, so the bytes of other UTF-8 characters pass
// through as they are.
char lowered(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

std::string lowercasedAscii(std::string_view text) {
  std::string result(text);
  std::transform(result.begin(), result.end(), result.begin(), lowered);
  return result;
}

bool isSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

std::string_view trimmed(std::string_view text) {
  while (!text.empty() && isSpace(text.front()))
    text.remove_prefix(1);
  while (!text.empty() && isSpace(text.back()))
    text.remove_suffix(1);
  return text;
}

// What a character reference names, U+FFFD for a code point text may not hold.
void appendReferenced(std::string& out, char32_t code) {
  if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = 0xFFFD;
  appendUtf8(out, code);
}

// Decodes the character reference at the start of `text` ("&amp;", "&#233;", "&#x1F600;"); gives
// its text and the bytes it took, or nothing when it is not one.
std::optional<std::pair<std::string, std::size_t>> decodeEntity(std::string_view text) {
  const std::size_t end = text.find(';');
  if (text.size() < 3 || text[0] != '&' || end == std::string_view::npos || end > 12) return std::nullopt;
  const std::string_view body = text.substr(1, end - 1);
  if (body.starts_with('#')) {
    const bool hex = body.size() > 1 && (body[1] == 'x' || body[1] == 'X');
    const std::string_view digits = body.substr(hex ? 2 : 1);
    std::uint32_t code = 0;
    // For &#233; the digits are 233, the code is U+00E9 and 6 bytes are taken. When parsing stops
    // before the end, as in &#12z;, or the number overflows 32 bits, this is no reference and the
    // callers keep the ampersand as text.
    const auto parsed = std::from_chars(digits.data(), digits.data() + digits.size(), code, hex ? 16 : 10);
    if (digits.empty() || parsed.ec != std::errc() || parsed.ptr != digits.data() + digits.size())
      return std::nullopt;
    std::string decoded;
    appendReferenced(decoded, code);
    return std::pair{decoded, end + 1};
  }
  for (const NamedEntity& entity : kEntities)
    if (entity.name == body) return std::pair{std::string(entity.text), end + 1};
  return std::nullopt;
}

// For attribute values, where white space is kept. The decoded text is not read again: &amp;lt;
// becomes &lt; and stays that way.
std::string decodeEntities(std::string_view text) {
  std::string result;
  for (std::size_t index = 0; index < text.size();) {
    if (text[index] == '&') {
      if (const auto entity = decodeEntity(text.substr(index))) {
        result += entity->first;
        index += entity->second;
        continue;
      }
    }
    result += text[index++];
  }
  return result;
}

std::optional<double> parseNumber(std::string_view text) {
  text = trimmed(text);
  double value = 0;
  const auto parsed = std::from_chars(text.data(), text.data() + text.size(), value);
  // from_chars also accepts inf and nan, which no size or colour can use, hence the finite check.
  if (parsed.ec != std::errc() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<TextColor> parseColor(std::string_view raw) {
  const std::string text = lowercasedAscii(trimmed(raw));
  for (const NamedColor& named : kColors)
    if (named.name == text) return named.color;
  if (text.starts_with('#')) {
    std::string hex = text.substr(1);
    // The short form doubles each digit: #f80 is read as #ff8800.
    if (hex.size() == 3) hex = {hex[0], hex[0], hex[1], hex[1], hex[2], hex[2]};
    if (hex.size() != 6 && hex.size() != 8) return std::nullopt;
    std::array<double, 4> components{0, 0, 0, 1};
    for (std::size_t index = 0; index * 2 < hex.size(); ++index) {
      unsigned value = 0;
      const char* first = hex.data() + index * 2;
      const auto parsed = std::from_chars(first, first + 2, value, 16);
      // from_chars stops quietly at a bad digit: 1g would give 1, so the place where it stopped is
      // checked too.
      if (parsed.ec != std::errc() || parsed.ptr != first + 2) return std::nullopt;
      components[index] = value / 255.0;
    }
    return TextColor{components[0], components[1], components[2], components[3]};
  }
  const bool rgba = text.starts_with("rgba(");
  if ((rgba || text.starts_with("rgb(")) && text.ends_with(')')) {
    std::string_view inside = std::string_view(text).substr(rgba ? 5 : 4);
    inside.remove_suffix(1);
    std::array<double, 4> components{0, 0, 0, 1};
    std::size_t count = 0;
    // Takes one component per turn, up to four. rgb(300, 128, 0) gives 1, about 0.502 and 0:
    // colour parts are clamped to 0...255 and divided, alpha is clamped to 0...1. With a component
    // too many, either the count is wrong or text is left over, and the colour is refused below.
    for (; count < 4 && !inside.empty(); ++count) {
      const std::size_t comma = inside.find(',');
      const auto value = parseNumber(inside.substr(0, comma));
      if (!value) return std::nullopt;
      components[count] = count < 3 ? std::clamp(*value, 0.0, 255.0) / 255.0 : std::clamp(*value, 0.0, 1.0);
      inside = comma == std::string_view::npos ? std::string_view() : inside.substr(comma + 1);
    }
    if (count != (rgba ? 4U : 3U) || !inside.empty()) return std::nullopt;
    return TextColor{components[0], components[1], components[2], components[3]};
  }
  return std::nullopt;
}

std::optional<ParagraphAlignment> parseAlignment(std::string_view raw) {
  const std::string text = lowercasedAscii(trimmed(raw));
  for (const NamedAlignment& named : kAlignments)
    if (named.name == text) return named.alignment;
  return std::nullopt;
}

std::optional<double> parseFontSize(std::string_view raw) {
  std::string text = lowercasedAscii(trimmed(raw));
  for (const std::string_view unit : {"pt", "px"})
    if (text.ends_with(unit)) text.resize(text.size() - unit.size());
  const auto size = parseNumber(text);
  if (!size || *size <= 0 || *size > 1000) return std::nullopt;
  return size;
}

std::string firstFamily(std::string_view raw) {
  std::string_view family = trimmed(raw.substr(0, raw.find(',')));
  if (family.size() >= 2 && (family.front() == '\'' || family.front() == '"') &&
      family.back() == family.front())
    family = family.substr(1, family.size() - 2);
  return std::string(family);
}

// Expects the property name trimmed and in lower case, as applyStyle passes it. An unreadable
// colour, size or alignment, or an empty font name, leaves the inherited value; weight, style and
// decoration are set outright, so font-weight:normal inside bold text turns bold off and
// text-decoration:none clears both lines. Other names are ignored.
void applyStyleProperty(TextAttributes& attributes, std::string_view name, std::string_view value) {
  const std::string lowered = lowercasedAscii(trimmed(value));
  if (name == "color") {
    if (auto color = parseColor(value)) attributes.foregroundColor = color;
  } else if (name == "background-color" || name == "background") {
    if (auto color = parseColor(value)) attributes.backgroundColor = color;
  } else if (name == "font-size") {
    if (auto size = parseFontSize(value)) attributes.pointSize = size;
  } else if (name == "font-family") {
    if (std::string family = firstFamily(value); !family.empty()) attributes.fontName = family;
  } else if (name == "font-weight") {
    const auto weight = parseNumber(lowered);
    attributes.bold = lowered == "bold" || lowered == "bolder" || (weight && *weight >= 600);
  } else if (name == "font-style") {
    attributes.italic = lowered == "italic" || lowered == "oblique";
  } else if (name == "text-decoration" || name == "text-decoration-line") {
    attributes.underline = lowered.find("underline") != std::string::npos;
    attributes.strikethrough = lowered.find("line-through") != std::string::npos;
  } else if (name == "text-align") {
    if (auto alignment = parseAlignment(value)) attributes.alignment = alignment;
  }
}

void applyStyle(TextAttributes& attributes, std::string_view style) {
  // Each turn cuts one declaration off the front, so the loop ends. Empty pieces, as between two
  // semicolons, have no colon and are skipped. Only the first colon separates, so a value may hold
  // more.
  while (!style.empty()) {
    const std::size_t semicolon = style.find(';');
    const std::string_view declaration = style.substr(0, semicolon);
    style = semicolon == std::string_view::npos ? std::string_view() : style.substr(semicolon + 1);
    const std::size_t colon = declaration.find(':');
    if (colon == std::string_view::npos) continue;
    applyStyleProperty(attributes, lowercasedAscii(trimmed(declaration.substr(0, colon))),
                       declaration.substr(colon + 1));
  }
}

// A start or end tag as readTag found it. Names are in lower case and attribute values are already
// decoded, so users compare and parse them directly.
struct Tag {
  std::string name;
  bool closing = false;
  bool selfClosing = false;
  std::vector<std::pair<std::string, std::string>> attributes;

  // The first of repeated attributes wins. An attribute written without a value gives an empty
  // string, while nothing means it is absent.
  std::optional<std::string> attribute(std::string_view wanted) const {
    for (const auto& [name, value] : attributes)
      if (name == wanted) return value;
    return std::nullopt;
  }
};

// Reads the tag whose '<' is at `html[start]`; gives the tag and the index after its '>'.
std::optional<std::pair<Tag, std::size_t>> readTag(std::string_view html, std::size_t start) {
  std::size_t index = start + 1;
  Tag tag;
  if (index < html.size() && html[index] == '/') {
    tag.closing = true;
    ++index;
  }
  const auto isNameChar = [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == ':';
  };
  // A tag needs a letter right after the bracket or the slash; in a < 3 the sign is therefore
  // plain text.
  if (index >= html.size() || !std::isalpha(static_cast<unsigned char>(html[index]))) return std::nullopt;
  const std::size_t nameStart = index;
  while (index < html.size() && isNameChar(html[index]))
    ++index;
  tag.name = lowercasedAscii(html.substr(nameStart, index - nameStart));
  while (index < html.size()) {
    while (index < html.size() && isSpace(html[index]))
      ++index;
    if (index >= html.size()) break;
    if (html[index] == '>') return std::pair{std::move(tag), index + 1};
    if (html[index] == '/') {
      tag.selfClosing = true;
      ++index;
      continue;
    }
    const std::size_t attributeStart = index;
    while (index < html.size() && !isSpace(html[index]) && html[index] != '=' && html[index] != '>' &&
           html[index] != '/')
      ++index;
    std::string name = lowercasedAscii(html.substr(attributeStart, index - attributeStart));
    if (name.empty()) name = std::string(1, html[index++]);
    while (index < html.size() && isSpace(html[index]))
      ++index;
    std::string value;
    if (index < html.size() && html[index] == '=') {
      ++index;
      while (index < html.size() && isSpace(html[index]))
        ++index;
      if (index < html.size() && (html[index] == '"' || html[index] == '\'')) {
        // The search is for the same quote character, so the other quote and a closing bracket may
        // stand inside the value. Without a closing quote this is no tag.
        const std::size_t close = html.find(html[index], index + 1);
        if (close == std::string_view::npos) return std::nullopt;
        value = decodeEntities(html.substr(index + 1, close - index - 1));
        index = close + 1;
      } else {
        const std::size_t valueStart = index;
        while (index < html.size() && !isSpace(html[index]) && html[index] != '>')
          ++index;
        value = decodeEntities(html.substr(valueStart, index - valueStart));
      }
    }
    tag.attributes.emplace_back(std::move(name), std::move(value));
  }
  return std::nullopt;
}

// The attributes are the whole style in force inside the element, inherited parts included, so
// ending the element needs no undoing: the entry below has the old style. The last two fields
// matter for lists only; kept per element, they let nested lists count separately.
struct OpenElement {
  std::string name;
  TextAttributes attributes;
  bool ordered = false;
  std::int64_t itemCount = 0;
};

// Reads one text and is then used up, as read moves the result out. Style lives in stack_ and
// output in result_; pendingBreak_ and lastWasSpace_ carry the spacing state across tags, so white
// space is folded the same way on both sides of one.
class HtmlReader {
public:
  HtmlReadResult read(std::string_view html) {
    std::size_t index = 0;
    while (index < html.size()) {
      if (html[index] != '<') {
        const std::size_t next = html.find('<', index);
        appendText(html.substr(index, next == std::string_view::npos ? html.size() - index : next - index));
        index = next == std::string_view::npos ? html.size() : next;
        continue;
      }
      index = skipMarkup(html, index);
      if (!error_.empty()) return {std::nullopt, error_};
    }
    return {std::move(result_), {}};
  }

private:
  // Handles the markup at `html[start]` ('<'); gives the index after it.
  std::size_t skipMarkup(std::string_view html, std::size_t start) {
    const std::string_view rest = html.substr(start);
    if (rest.starts_with("<!--")) {
      const std::size_t end = html.find("-->", start + 4);
      return end == std::string_view::npos ? html.size() : end + 3;
    }
    if (rest.starts_with("<!") || rest.starts_with("<?")) {
      const std::size_t end = html.find('>', start);
      return end == std::string_view::npos ? html.size() : end + 1;
    }
    auto tag = readTag(html, start);
    if (!tag) {
      // Not a tag, so the sign itself becomes text and reading goes on right after it: a < b comes
      // out unchanged.
      appendText("<");
      return start + 1;
    }
    if (tag->first.closing) {
      close(tag->first.name);
    } else if (contains(kDroppedElements, tag->first.name)) {
      // A self-closed element has no content to drop; searching for its end tag would swallow what
      // follows.
      if (tag->first.selfClosing) return tag->second;
      return skipDroppedContent(html, tag->second, tag->first.name);
    } else {
      open(tag->first);
    }
    return tag->second;
  }

  // Raw content ends only at the matching end tag, so markup inside a script is never parsed.
  static std::size_t skipDroppedContent(std::string_view html, std::size_t from, const std::string& name) {
    const std::string endTag = "</" + name;
    for (std::size_t at = html.find("</", from); at != std::string_view::npos; at = html.find("</", at + 2)) {
      // Compared in lower case because the name is in lower case and the end tag need not be. With
      // no end tag, everything to the end is dropped.
      if (lowercasedAscii(html.substr(at, endTag.size())) != endTag) continue;
      const std::size_t close = html.find('>', at);
      return close == std::string_view::npos ? html.size() : close + 1;
    }
    return html.size();
  }

  const TextAttributes& current() const { return stack_.empty() ? base_ : stack_.back().attributes; }

  void open(const Tag& tag) {
    const std::string& name = tag.name;
    if (name == "br") {
      // Flushing first keeps the break of a block apart from this one: a div holding a, then br
      // and b, give a, an empty line and b.
      flushBreak();
      emit("\n");
      return;
    }
    if (contains(kVoidElements, name)) return;
    // A p or li directly inside its own kind ends the one before, as their end tags may be left
    // out. Only the top of the stack counts, so an li in a list nested in another li does not end
    // the outer one.
    if ((name == "p" || name == "li") && !stack_.empty() && stack_.back().name == name) close(name);
    if (tag.selfClosing) return;
    // Checked before the push, so the stack never holds more than the limit. Void and self-closed
    // elements have returned by now and do not count. Once error_ is set, read stops and gives no
    // text.
    if (stack_.size() >= kHtmlMaximumDepth) {
      error_ = "The HTML is nested more than " + std::to_string(kHtmlMaximumDepth) + " levels deep.";
      return;
    }
    OpenElement element{name, current()};
    styleFor(tag, element);
    if (contains(kBlockElements, name)) pendingBreak_ = true;
    if (name == "li") {
      // The innermost list decides: items of a ul inside an ol get bullets, as does an item
      // outside any list. The counter starts at 0 and is raised before use, so the first item is
      // number 1.
      const auto list = std::find_if(stack_.rbegin(), stack_.rend(), [](const OpenElement& open) {
        return open.name == "ul" || open.name == "ol";
      });
      std::string marker = "\u2022 ";
      if (list != stack_.rend() && list->ordered) marker = std::to_string(++list->itemCount) + ". ";
      // The iterator list points into stack_, so it must not be used after this push. The push
      // comes before the output so that the marker has the item's own style.
      stack_.push_back(std::move(element));
      flushBreak();
      emit(marker);
      return;
    }
    stack_.push_back(std::move(element));
  }

  // The order sets precedence: the element's name first, then its attributes, then its style,
  // which can undo the others. An h2 gets bold and 26 points, but with font-weight:normal in its
  // style it keeps only the size.
  static void styleFor(const Tag& tag, OpenElement& element) {
    TextAttributes& attributes = element.attributes;
    const std::string& name = tag.name;
    if (name == "b" || name == "strong") attributes.bold = true;
    if (name == "i" || name == "em") attributes.italic = true;
    if (name == "u") attributes.underline = true;
    if (name == "s" || name == "strike" || name == "del") attributes.strikethrough = true;
    if (name == "ol") element.ordered = true;
    if (name == "a") {
      if (auto href = tag.attribute("href")) attributes.link = *href;
    }
    if (name.size() == 2 && name[0] == 'h' && name[1] >= '1' && name[1] <= '6') {
      attributes.bold = true;
      attributes.pointSize = kHeadingSizes[static_cast<std::size_t>(name[1] - '1')];
    }
    if (name == "font") {
      if (auto color = tag.attribute("color")) {
        if (auto parsed = parseColor(*color)) attributes.foregroundColor = parsed;
      }
      if (auto face = tag.attribute("face"); face && !firstFamily(*face).empty())
        attributes.fontName = firstFamily(*face);
      if (auto size = tag.attribute("size")) {
        const auto number = parseNumber(*size);
        // The range check keeps the index within the table: 3 gives 16 points, 2.5 is cut to 2 and
        // gives 13, and 0 or 8 changes nothing.
        if (number && *number >= 1 && *number <= 7)
          attributes.pointSize = kFontTagSizes[static_cast<std::size_t>(*number) - 1];
      }
    }
    if (auto align = tag.attribute("align")) {
      if (auto parsed = parseAlignment(*align)) attributes.alignment = parsed;
    }
    if (auto style = tag.attribute("style")) applyStyle(attributes, *style);
  }

  void close(const std::string& name) {
    const auto match = std::find_if(stack_.rbegin(), stack_.rend(),
                                    [&name](const OpenElement& open) { return open.name == name; });
    if (match == stack_.rend()) return;
    // Elements left open inside go too: when b ends with an i still open, the text after it loses
    // both styles. The base of a reverse iterator lies one past its element, hence the prev.
    stack_.erase(std::prev(match.base()), stack_.end());
    if (contains(kBlockElements, name)) pendingBreak_ = true;
  }

  // A block starts on a fresh line, but empty blocks and the start of the text add none.
  void flushBreak() {
    if (pendingBreak_ && !result_.empty() && !result_.string().ends_with('\n')) emit("\n");
    pendingBreak_ = false;
  }

  void emit(std::string_view text) {
    result_.append(text, current());
    lastWasSpace_ = false;
  }

  // Runs of white space in the markup shrink to one space, dropped at the start of a line;
  // character references are kept as they stand.
  void appendText(std::string_view raw) {
    std::size_t index = 0;
    while (index < raw.size()) {
      if (isSpace(raw[index])) {
        while (index < raw.size() && isSpace(raw[index]))
          ++index;
        // A space is dropped too while a break is pending, since it would stand beside that break.
        // The flag outlives tags: a space before a b element and another at its start give one
        // space.
        const bool lineStart = result_.empty() || result_.string().ends_with('\n');
        if (!lineStart && !lastWasSpace_ && !pendingBreak_) {
          emit(" ");
          // emit has just cleared the flag, so it must be set afterwards.
          lastWasSpace_ = true;
        }
        continue;
      }
      std::string text;
      while (index < raw.size() && !isSpace(raw[index])) {
        if (raw[index] == '&') {
          if (const auto entity = decodeEntity(raw.substr(index))) {
            text += entity->first;
            index += entity->second;
            continue;
          }
        }
        text += raw[index++];
      }
      flushBreak();
      emit(text);
    }
  }

  AttributedString result_;
  std::vector<OpenElement> stack_;
  TextAttributes base_;
  std::string error_;
  bool pendingBreak_ = false;
  bool lastWasSpace_ = false;
};

// Bytes are escaped one by one, so the ampersand of a reference just written is not escaped again.
void appendEscaped(std::string& out, char c) {
  switch (c) {
  case '&':
    out += "&amp;";
    break;
  case '<':
    out += "&lt;";
    break;
  case '>':
    out += "&gt;";
    break;
  case '"':
    out += "&quot;";
    break;
  default:
    out += c;
  }
}

std::string escaped(std::string_view text) {
  std::string result;
  result.reserve(text.size());
  for (const char c : text)
    appendEscaped(result, c);
  return result;
}

std::string hexColor(const TextColor& color) {
  // Clamping keeps each part to two digits. A component of 0.5 is 127.5, rounded to 128 and
  // written as 80.
  const auto byte = [](double component) {
    return static_cast<int>(std::lround(std::clamp(component, 0.0, 1.0) * 255));
  };
  std::array<char, 32> buffer{};
  std::snprintf(buffer.data(), buffer.size(), "#%02x%02x%02x%02x", byte(color.red), byte(color.green),
                byte(color.blue), byte(color.alpha));
  return buffer.data();
}

std::string numberText(double value) {
  std::array<char, 32> buffer{};
  // to_chars gives the shortest text that reads back as the same number and uses no locale, so
  // 12.5 never gets a comma. A double needs at most 24 characters this way, so the buffer
  // suffices.
  const auto written = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value);
  return std::string(buffer.data(), written.ptr);
}

std::string alignmentName(ParagraphAlignment alignment) {
  for (const NamedAlignment& named : kAlignments)
    if (named.alignment == alignment) return std::string(named.name);
  return "left";
}

// Characters that would break the style attribute's syntax are left out of font names.
std::string safeFamily(std::string_view name) {
  std::string result;
  std::copy_if(name.begin(), name.end(), std::back_inserter(result), [](char c) {
    return c != ';' && c != '\'' && c != '"' && c != ',' && c != '<' && c != '>' && c != '&';
  });
  return result;
}

// Empty when none of these optionals is set, and runTags then writes no span. Link and the four
// flags are left to tags of their own. A property written here must be one applyStyleProperty
// reads, or it is lost on the way back.
std::string styleText(const TextAttributes& attributes) {
  std::string style;
  if (attributes.fontName) style += "font-family:'" + safeFamily(*attributes.fontName) + "';";
  if (attributes.pointSize) style += "font-size:" + numberText(*attributes.pointSize) + "pt;";
  if (attributes.foregroundColor) style += "color:" + hexColor(*attributes.foregroundColor) + ";";
  if (attributes.backgroundColor) style += "background-color:" + hexColor(*attributes.backgroundColor) + ";";
  if (attributes.alignment) style += "text-align:" + alignmentName(*attributes.alignment) + ";";
  return style;
}

// A character that goes into the body as it stands: no markup, no reference, no space folded.
bool writtenAsItStands(char c, bool afterVisible) {
  if (c == ' ') return afterVisible;
  return !isSpace(c) && c != '&' && c != '<' && c != '>' && c != '"';
}

// Spaces the reader would fold away are written as references; line breaks as <br>. What stands as
// it is goes onto `out` a stretch at a time: a long note's text makes no string a character.
void appendBodyText(std::string& out, std::string_view text, std::string_view whole, std::size_t offset) {
  // Looks at whole, not text, because the character before may belong to the previous run. At the
  // very start there is none, so a first space becomes a reference.
  const auto afterVisible = [&](std::size_t index) {
    const std::size_t position = offset + index;
    return position > 0 && !isSpace(whole[position - 1]);
  };
  std::size_t index = 0;
  // Two spaces between a and b are written as a plain space and then &#32;, which the reader does
  // not fold; a tab becomes &#9;. Each turn takes at least one character, so the loop ends.
  while (index < text.size()) {
    const std::size_t stretch = index;
    while (index < text.size() && writtenAsItStands(text[index], afterVisible(index)))
      ++index;
    out.append(text.substr(stretch, index - stretch));
    if (index == text.size()) break;
    const char c = text[index++];
    if (c == '\n') {
      out += "<br>";
    } else if (isSpace(c)) {
      out += "&#";
      out += std::to_string(static_cast<int>(c));
      out += ';';
    } else {
      appendEscaped(out, c);
    }
  }
}

struct Wrapper {
  bool TextAttributes::*flag;
  std::string_view tag;
};

constexpr std::array<Wrapper, 4> kWrappers{{
    {&TextAttributes::bold, "b"},
    {&TextAttributes::italic, "i"},
    {&TextAttributes::underline, "u"},
    {&TextAttributes::strikethrough, "s"},
}};

// The opening and closing tags of a run in `attributes`: its link outermost, then its style, then
// bold, italic, underline and strikethrough.
std::pair<std::string, std::string> runTags(const TextAttributes& attributes) {
  // Opening tags are added at the end and closing tags at the front, so they nest: a bold link
  // opens a, then b, and closes b, then a.
  std::string open;
  std::string close;
  if (attributes.link) {
    open += "<a href=\"" + escaped(*attributes.link) + "\">";
    close = "</a>" + close;
  }
  if (const std::string style = styleText(attributes); !style.empty()) {
    open += "<span style=\"" + escaped(style) + "\">";
    close = "</span>" + close;
  }
  for (const Wrapper& wrapper : kWrappers) {
    if (!(attributes.*wrapper.flag)) continue;
    open += "<" + std::string(wrapper.tag) + ">";
    close = "</" + std::string(wrapper.tag) + ">" + close;
  }
  return {std::move(open), std::move(close)};
}

} // namespace

HtmlReadResult readHtml(std::string_view html) {
  if (html.size() > kHtmlMaximumBytes)
    return {std::nullopt,
            "The HTML is larger than " + std::to_string(kHtmlMaximumBytes / (1024 * 1024)) + " MiB."};
  return HtmlReader().read(html);
}

std::string writeHtml(const AttributedString& text) {
  std::string html;
  html.reserve(text.string().size() * 2);
  // A long note takes turns among a few styles: the tags of each are made once.
  struct Remembered {
    TextAttributes attributes;
    std::pair<std::string, std::string> tags;
  };
  constexpr std::size_t kRememberedStyles = 16;
  std::vector<Remembered> remembered;
  remembered.reserve(kRememberedStyles);
  std::pair<std::string, std::string> unremembered;
  // The styles are compared one after another, so the list is kept short. For a style past the
  // sixteenth the tags are made anew into unremembered, which the next such style overwrites; a
  // reference from here is therefore good for the current run only.
  const auto tagsOf = [&](const TextAttributes& attributes) -> const std::pair<std::string, std::string>& {
    for (const Remembered& style : remembered)
      if (style.attributes == attributes) return style.tags;
    if (remembered.size() == kRememberedStyles) return unremembered = runTags(attributes);
    remembered.push_back({attributes, runTags(attributes)});
    return remembered.back().tags;
  };
  text.enumerateRuns([&](const AttributeRun& run, std::string_view runText) {
    const auto& [open, close] = tagsOf(run.attributes);
    html += open;
    appendBodyText(html, runText, text.string(), run.location);
    html += close;
  });
  return html;
}

} // namespace platform::foundation
