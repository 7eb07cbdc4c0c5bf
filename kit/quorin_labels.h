#pragma once

// The kit's three label looks: a capsule with the standard shadow, text drawn 8 points in from
// each side, and a text colour chosen for light or dark appearance when the label is made or a
// colour is set (a later change of appearance is not followed).

#include "platform/graphics/color.h"
#include "platform/ui/label.h"

namespace VELMORA_KIT_NAMESPACE {

class QuorinRoundLabel : public platform::ui::Label {
public:
  using Label::Label;
  void layoutSubviews() override;
};

class QuorinPaddedLabel : public platform::ui::Label {
public:
  using Label::Label;
  /// `rect` less 8 points on the left and on the right; the height is kept.
  static platform::graphics::Rect paddedTextRect(const platform::graphics::Rect& rect);

protected:
  void drawText(QPainter& painter, const platform::graphics::Rect& rect) override;
};

/// Despite their names, both colours are text colours: the label never touches its background.
class QuorinDarkModeLabel : public platform::ui::Label {
public:
  explicit QuorinDarkModeLabel(platform::graphics::Rect frame = {});
  /// A label with a zero frame and the two text colours.
  QuorinDarkModeLabel(platform::graphics::Color stdColor, platform::graphics::Color darkMode);

  platform::graphics::Color standardBackgroundColor() const { return standardBackgroundColor_; }
  /// Shown at once while the appearance is light.
  void setStandardBackgroundColor(platform::graphics::Color color);
  platform::graphics::Color darkModeBackgroundColor() const { return darkModeBackgroundColor_; }
  /// Shown at once while the appearance is dark.
  void setDarkModeBackgroundColor(platform::graphics::Color color);

private:
  void applyTextColor();

  platform::graphics::Color standardBackgroundColor_ = platform::graphics::Color::black();
  platform::graphics::Color darkModeBackgroundColor_ = platform::graphics::Color::white();
};

} // namespace VELMORA_KIT_NAMESPACE
