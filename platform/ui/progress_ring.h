#pragma once

// A ring that fills along a circle: `angle` degrees (0 to 360) of it are drawn in the progress
// colours over a track, starting at `startAngle` (0 is three o'clock, -90 twelve o'clock) and
// running clockwise or counter-clockwise. Thicknesses are fractions of the ring's radius. The
// fill can be animated; time comes from the animator's clock, so a test clock steps it too.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "platform/ui/view.h"

namespace platform::ui {

class ProgressRing : public View {
public:
  /// How the glow around the filled arc follows the fill: growing with it, shrinking with it,
  /// always the same, or none.
  enum class GlowMode : std::uint8_t { forward, reverse, constant, noGlow };
  using Completion = std::function<void(bool finished)>;

  explicit ProgressRing(graphics::Rect frame = {});
  ~ProgressRing() override;

  double angle() const { return angle_; }
  /// Clamped to 0…360; stops a running animation.
  void setAngle(double angle);
  /// `angle` as a fraction of a full turn.
  double progress() const { return angle_ / 360.0; }
  void setProgress(double progress) { setAngle(progress * 360.0); }

  double startAngle() const { return startAngle_; }
  void setStartAngle(double degrees);
  bool isClockwise() const { return clockwise_; }
  void setClockwise(bool clockwise);
  double progressThickness() const { return progressThickness_; }
  void setProgressThickness(double fraction);
  double trackThickness() const { return trackThickness_; }
  void setTrackThickness(double fraction);
  graphics::Color trackColor() const { return trackColor_; }
  void setTrackColor(graphics::Color color);
  /// One colour fills the arc; several run along it as a gradient.
  const std::vector<graphics::Color>& progressColors() const { return progressColors_; }
  void setProgressColors(std::vector<graphics::Color> colors);
  bool roundedCorners() const { return roundedCorners_; }
  void setRoundedCorners(bool rounded);
  double glowAmount() const { return glowAmount_; }
  void setGlowAmount(double amount);
  GlowMode glowMode() const { return glowMode_; }
  void setGlowMode(GlowMode mode);

  /// Moves `angle` to `toAngle` over `duration` seconds, linearly; `completion` hears true when it
  /// got there and false when stopped or replaced.
  void animate(double toAngle, double duration, Completion completion = {});
  void stopAnimation();
  bool isAnimating() const { return animation_.has_value(); }

protected:
  void draw(QPainter& painter, const graphics::Rect& rect) override;

private:
  struct Animation {
    double from;
    double to;
    double start;
    double duration;
    Completion completion;
  };
  void step();
  void scheduleStep();
  void finishAnimation(bool finished);
  double glowStrength() const;

  double angle_ = 0;
  double startAngle_ = 0;
  bool clockwise_ = true;
  double progressThickness_ = 0.4;
  double trackThickness_ = 0.5;
  graphics::Color trackColor_ = graphics::Color::black();
  std::vector<graphics::Color> progressColors_{graphics::Color::white()};
  bool roundedCorners_ = true;
  double glowAmount_ = 1.0;
  GlowMode glowMode_ = GlowMode::forward;
  std::optional<Animation> animation_;
  std::uint64_t scheduled_ = 0;
};

} // namespace platform::ui
