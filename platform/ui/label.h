#pragma once

// Read-only text: one line by default, or several that wrap at word boundaries, the last one
// cut with an ellipsis when the text does not fit. The text is centred vertically in the bounds.
// Attributed text, when set, is drawn run by run with its own fonts and colours; attributes a run
// leaves unset fall back to the label's font, colour and alignment.
// A label takes no touches (user interaction is off), so taps reach the views behind it. It hugs
// its content a shade harder (251) than plain views, so a text field beside it takes the slack.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QString>

#include "platform/foundation/attributed_string.h"
#include "platform/graphics/font.h"
#include "platform/ui/view.h"

namespace platform::ui {

enum class TextAlignment : std::uint8_t { left, center, right, justified, natural };

struct ShapedParagraphs; // a label's attributed text, shaped (label.cpp)

class Label : public View {
public:
  explicit Label(graphics::Rect frame = {});
  ~Label() override;

  /// The plain text; with attributed text set, its characters.
  const std::string& text() const { return text_; }
  /// Also clears the attributed text.
  void setText(std::string text);
  const std::optional<foundation::AttributedString>& attributedText() const { return attributedText_; }
  /// Replaces the text with `text`'s characters; none goes back to an empty plain label.
  void setAttributedText(std::optional<foundation::AttributedString> text);
  const graphics::Font& font() const { return font_; }
  void setFont(graphics::Font font);
  graphics::Color textColor() const { return textColor_; }
  void setTextColor(graphics::Color color);
  /// A copy of the plain text one point below it, in `color`, so that light text stays readable on
  /// light parts of a picture or gradient; none draws no shadow.
  const std::optional<graphics::Color>& textShadowColor() const { return textShadowColor_; }
  void setTextShadowColor(std::optional<graphics::Color> color);
  TextAlignment textAlignment() const { return alignment_; }
  void setTextAlignment(TextAlignment alignment);
  /// The most lines shown; 0 means as many as the text needs.
  std::int64_t numberOfLines() const { return numberOfLines_; }
  void setNumberOfLines(std::int64_t lines);

  /// One line: the width and height of the whole text. Several lines: the text wrapped at the
  /// current width (unbounded while the label has no width yet).
  graphics::Size intrinsicContentSize() const override;
  /// True when the text can wrap (more than one line).
  bool intrinsicContentSizeDependsOnWidth() const override { return numberOfLines_ != 1; }
  /// The text wrapped at `size.width` (for several lines) and limited to `numberOfLines`.
  graphics::Size sizeThatFits(graphics::Size size) const override;
  /// How many times the text has been laid out to measure it; measured sizes are cached, so
  /// asking again at the same width leaves this unchanged.
  std::int64_t textMeasurements() const { return textMeasurements_; }
  /// The plain text's lines as drawn in the bounds: wrapped lines keep every character, and only
  /// the last one shown ends in an ellipsis when text is left over. Empty for attributed text.
  std::vector<std::string> displayedLines() const;

protected:
  /// Draws the text into `rect` (bounds coordinates); subclasses that pad the text override it
  /// and call this with a smaller rectangle.
  virtual void drawText(QPainter& painter, const graphics::Rect& rect);
  void draw(QPainter& painter, const graphics::Rect& rect) override;

private:
  /// A size measured at `width`, kept until something that measuring reads changes; with the
  /// plain text's lines broken for it, which drawing at that width shows.
  struct MeasuredSize {
    double width = 0;
    graphics::Size size;
    std::vector<QString> lines;
    double lineHeight = 0; // as the font gave it to the lines
  };
  // Layout asks every label for its size on every solve, mostly at the one or two widths it
  // lives at, so a few entries serve it.
  static constexpr std::size_t kMeasuredSizes = 4;

  graphics::Size measured(double width) const;
  MeasuredSize layOutToMeasure(double width) const;
  /// The plain text's lines as measured for drawing at `width`; null when no measuring broke them so.
  const MeasuredSize* measuredLines(double width) const;
  void drawAttributedText(QPainter& painter, const graphics::Rect& rect);
  /// The attributed text broken into lines at `width`, its glyphs shaped once and kept.
  const ShapedParagraphs& attributedLines(double width) const;
  struct ShownLines;
  /// The lines shown at `size` (a text, a width above 0), kept for the next drawing at that size.
  const ShownLines& shownLines(graphics::Size size) const;
  void textChanged();
  void forgetMeasuredSizes();

  std::string text_;
  std::optional<foundation::AttributedString> attributedText_;
  graphics::Font font_;
  graphics::Color textColor_ = graphics::Color::black();
  std::optional<graphics::Color> textShadowColor_;
  TextAlignment alignment_ = TextAlignment::natural;
  std::int64_t numberOfLines_ = 1;
  mutable std::array<std::optional<MeasuredSize>, kMeasuredSizes> measuredSizes_;
  mutable std::size_t nextMeasuredSlot_ = 0; // the oldest entry, replaced next
  mutable std::int64_t textMeasurements_ = 0;
  /// The lines last drawn and the size they were broken for: a label repainted at its size (a
  /// scroll step repaints every label on screen) breaks its text once.
  struct ShownLines {
    graphics::Size size;
    std::vector<QString> lines;
    double lineHeight = 0;
    /// What a drawing of the lines is made of, for its kept picture, with the colour (RGBA64) and
    /// alignment it was made for; empty until drawn.
    QString content;
    std::uint64_t contentColor = 0;
    unsigned contentAlignment = 0;
    /// Where the lines start and end from the left of the label, at that alignment.
    std::pair<double, double> span;
  };
  mutable std::optional<ShownLines> shownLines_;
  mutable std::unique_ptr<ShapedParagraphs> shapedParagraphs_;
};

} // namespace platform::ui
