#pragma once

// A spinner that shows that work is going on: twelve spokes, the brightest one going round once
// a second while animating. Hidden while stopped unless `hidesWhenStopped` is off. Time comes
// from the animator's clock, so a test clock steps it too.

#include <cstdint>

#include "platform/ui/view.h"

namespace platform::ui {

class ActivityIndicator : public View {
public:
  enum class Style : std::uint8_t { medium, large };

  explicit ActivityIndicator(Style style = Style::medium);
  ~ActivityIndicator() override;

  Style style() const { return style_; }
  void setStyle(Style style);
  graphics::Color color() const { return color_; }
  void setColor(graphics::Color color);
  bool hidesWhenStopped() const { return hidesWhenStopped_; }
  void setHidesWhenStopped(bool hides);

  void startAnimating();
  void stopAnimating();
  bool isAnimating() const { return animating_; }
  /// The spoke drawn brightest, 0 to 11 (clockwise from twelve o'clock).
  int leadingSpoke() const;

  graphics::Size intrinsicContentSize() const override;
  graphics::Size sizeThatFits(graphics::Size) const override { return intrinsicContentSize(); }

protected:
  void draw(QPainter& painter, const graphics::Rect& rect) override;

private:
  void scheduleFrame();

  Style style_;
  graphics::Color color_ = graphics::Color::fromRgb255(153, 153, 153);
  bool hidesWhenStopped_ = true;
  bool animating_ = false;
  double startTime_ = 0;
  std::uint64_t frame_ = 0; // the scheduled repaint
};

} // namespace platform::ui
