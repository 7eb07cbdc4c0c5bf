#pragma once

// Text with styling attached to ranges of it. Offsets and lengths are UTF-8 byte counts into
// `string()` and must fall on code point boundaries. The runs cover the whole text without gaps,
// and neighbouring runs never carry equal attributes.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform::foundation {

/// Red, green, blue and alpha, each 0...1.
struct TextColor {
  double red = 0;
  double green = 0;
  double blue = 0;
  double alpha = 1;
  friend bool operator==(const TextColor&, const TextColor&) = default;
};

enum class ParagraphAlignment : std::uint8_t { left, center, right, justified };

/// Unset optionals mean "the default of whoever draws the text".
struct TextAttributes {
  /// A family ("Liberation Sans") or a face ("LiberationSans-Bold").
  std::optional<std::string> fontName;
  std::optional<double> pointSize;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikethrough = false;
  std::optional<TextColor> foregroundColor;
  std::optional<TextColor> backgroundColor;
  /// Kept as text only; opening it is the caller's decision.
  std::optional<std::string> link;
  std::optional<ParagraphAlignment> alignment;
  friend bool operator==(const TextAttributes&, const TextAttributes&) = default;
};

struct AttributeRun {
  std::size_t location = 0;
  std::size_t length = 0;
  TextAttributes attributes;
  friend bool operator==(const AttributeRun&, const AttributeRun&) = default;
};

class AttributedString {
public:
  AttributedString() = default;
  explicit AttributedString(std::string text, TextAttributes attributes = {});

  const std::string& string() const { return text_; }
  std::size_t length() const { return text_.size(); }
  bool empty() const { return text_.empty(); }

  void append(const AttributedString& other);
  void append(std::string_view text, const TextAttributes& attributes = {});
  /// A location past the end or inside a code point is a programmer error; release builds then
  /// change nothing.
  void insert(std::size_t location, const AttributedString& other);
  /// Replaces `length` bytes at `location` with `other`; same errors as `insert`.
  void replace(std::size_t location, std::size_t length, const AttributedString& other);
  /// Gives `attributes` to the range; same errors as `insert`.
  void setAttributes(std::size_t location, std::size_t length, const TextAttributes& attributes);

  /// The attributes of the byte at `location`; at or past the end a programmer error (release
  /// builds give the default attributes).
  const TextAttributes& attributes(std::size_t location) const;
  const std::vector<AttributeRun>& runs() const { return runs_; }
  void enumerateRuns(const std::function<void(const AttributeRun&, std::string_view text)>& body) const;

  friend bool operator==(const AttributedString&, const AttributedString&) = default;

private:
  /// True when the range lies inside the text and starts and ends on code point boundaries.
  bool isWholeRange(std::size_t location, std::size_t length) const;
  /// Makes a run boundary at `location` and gives the index of the run starting there.
  std::size_t splitAt(std::size_t location);
  void normalize();

  std::string text_;
  std::vector<AttributeRun> runs_;
};

} // namespace platform::foundation
