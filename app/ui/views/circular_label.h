#pragma once

// A label that writes its text along a circle inside its bounds, one character at a time, each
// turned to follow the circle: the name around a round character token. Its text, font and text
// colour are the label's own; the ordinary one-line drawing does not happen.

#include <string>

#include <QPainter>

#include "platform/ui/label.h"

namespace velmora {

class CircularLabel : public platform::ui::Label {
public:
  using Label::Label;

  /// Where the middle of the text sits, in radians counter-clockwise from 3 o'clock (1.6 is just
  /// left of 12 o'clock).
  double angle = 1.6;
  /// True: the text runs clockwise and stands upright at the top; false: counter-clockwise,
  /// upright at the bottom.
  bool clockwise = true;

  /// Draws the text centred on `angle`; nothing without a context.
  virtual void drawTextOnArc(QPainter* context);
  /// Draws `character` centred on the circle of `radius` at `angle`, turned by `rotation`.
  virtual void drawCharacter(const std::string& character, QPainter& context, double radius, double angle,
                             double rotation);
  /// Half the shorter side, less the text's height, plus 5: the letters stay inside the bounds.
  virtual double arcRadius() const;

protected:
  void draw(QPainter& painter, const platform::graphics::Rect& rect) override;
};

} // namespace velmora
