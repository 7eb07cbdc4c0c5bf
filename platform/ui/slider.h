#pragma once

// A value between a minimum and a maximum, chosen by dragging a thumb along a track. The track
// left of the thumb shows the minimum track colour (or image), the rest the maximum one. Dragging
// sends `valueChanged` as the value moves (or once at the end when not continuous); setting the
// value from code sends nothing. Subclasses reshape the track through `trackRect`.

#include <map>
#include <optional>

#include "platform/graphics/image.h"
#include "platform/ui/control.h"

namespace platform::ui {

class Slider : public Control {
public:
  explicit Slider(graphics::Rect frame = {});

  double value() const { return value_; }
  /// Clamped to the range.
  void setValue(double value);
  double minimumValue() const { return minimum_; }
  void setMinimumValue(double minimum);
  double maximumValue() const { return maximum_; }
  void setMaximumValue(double maximum);
  bool isContinuous() const { return continuous_; }
  void setContinuous(bool continuous) { continuous_ = continuous; }

  /// The filled part's colour; the tint colour when none is set.
  graphics::Color minimumTrackTintColor() const;
  void setMinimumTrackTintColor(std::optional<graphics::Color> color);
  graphics::Color maximumTrackTintColor() const;
  void setMaximumTrackTintColor(std::optional<graphics::Color> color);
  /// The thumb's colour: it fills the default thumb and colours a template thumb image.
  std::optional<graphics::Color> thumbTintColor() const { return thumbTint_; }
  void setThumbTintColor(std::optional<graphics::Color> color);

  void setThumbImage(std::optional<graphics::Image> image, ControlState state = ControlState::normal);
  std::optional<graphics::Image> thumbImage(ControlState state = ControlState::normal) const;
  void setMinimumTrackImage(std::optional<graphics::Image> image, ControlState state = ControlState::normal);
  void setMaximumTrackImage(std::optional<graphics::Image> image, ControlState state = ControlState::normal);
  /// The thumb image for the current state (the normal one when the state has none).
  std::optional<graphics::Image> currentThumbImage() const;

  /// The track: 4 points high, the full width, centred vertically.
  virtual graphics::Rect trackRect(const graphics::Rect& bounds) const;
  /// The thumb for `value` on `track`, kept inside the bounds (shrunk when taller than they are).
  virtual graphics::Rect thumbRect(const graphics::Rect& bounds, const graphics::Rect& track,
                                   double value) const;

  graphics::Size intrinsicContentSize() const override;
  /// Also keeps its drag from pans above it.
  bool takesPrecedenceOver(const GestureRecognizer& recognizer) const override;

protected:
  bool beginTracking(graphics::Point point) override;
  void continueTracking(graphics::Point point) override;
  void endTracking(graphics::Point point) override;
  void draw(QPainter& painter, const graphics::Rect& rect) override;

private:
  graphics::Size naturalThumbSize() const;
  /// The natural size, shrunk (keeping its shape) to the bounds' height when taller.
  graphics::Size thumbSize(const graphics::Rect& bounds) const;
  double valueAt(double thumbCenterX) const;
  std::optional<graphics::Image> imageFor(const std::map<ControlStates, graphics::Image>& images) const;

  double value_ = 0;
  double minimum_ = 0;
  double maximum_ = 1;
  bool continuous_ = true;
  bool changedWhileTracking_ = false;
  double grabOffset_ = 0; // from the touch to the thumb's centre
  std::optional<graphics::Color> minimumTint_;
  std::optional<graphics::Color> maximumTint_;
  std::optional<graphics::Color> thumbTint_;
  std::map<ControlStates, graphics::Image> thumbImages_;
  std::map<ControlStates, graphics::Image> minimumTrackImages_;
  std::map<ControlStates, graphics::Image> maximumTrackImages_;
};

} // namespace platform::ui
