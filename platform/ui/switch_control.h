#pragma once

// An on/off switch: a capsule track with a round thumb, 51 × 31 points. A tap flips it and sends
// `valueChanged`; setting `isOn` from code sends nothing.

#include <optional>

#include "platform/ui/control.h"

namespace platform::ui {

class SwitchControl : public Control {
public:
  static constexpr graphics::Size kSize{51, 31};

  explicit SwitchControl(graphics::Rect frame = {0, 0, kSize.width, kSize.height});

  bool isOn() const { return on_; }
  void setOn(bool on);
  /// The track colour while on; green by default.
  graphics::Color onTintColor() const;
  void setOnTintColor(std::optional<graphics::Color> color);
  /// The track colour while off; a faint grey by default, made for a light background.
  graphics::Color offTintColor() const;
  void setOffTintColor(std::optional<graphics::Color> color);
  graphics::Color thumbTintColor() const { return thumbTint_; }
  void setThumbTintColor(graphics::Color color);

  graphics::Size intrinsicContentSize() const override { return kSize; }
  graphics::Size sizeThatFits(graphics::Size) const override { return kSize; }

protected:
  void endTracking(graphics::Point point) override;
  void draw(QPainter& painter, const graphics::Rect& rect) override;

private:
  bool on_ = false;
  std::optional<graphics::Color> onTint_;
  std::optional<graphics::Color> offTint_;
  graphics::Color thumbTint_ = graphics::Color::white();
};

} // namespace platform::ui
