#pragma once

// The look of a view, painted by the view layer itself: corner radius on chosen corners, border,
// drop shadow, clipping, gradient and shape sublayers, transform and z position. Every view owns exactly
// one layer; any change repaints its view.
//
// Drawing order of a view: its shadow (painted by its superview, under the view), then its
// background colour, its sublayers in order (index 0 lowest), its own content, its
// border, and last its subviews.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include <QPainterPath>
#include <QRegion>
#include <QTransform>

#include "platform/graphics/color.h"
#include "platform/graphics/geometry.h"
#include "platform/ui/forward.h"
#include "platform/ui/sublayer.h"

namespace platform::ui {

/// The corners that `cornerRadius` rounds.
enum class Corner : std::uint8_t {
  minXMinY = 1 << 0, ///< top left
  maxXMinY = 1 << 1, ///< top right
  minXMaxY = 1 << 2, ///< bottom left
  maxXMaxY = 1 << 3, ///< bottom right
};
using Corners = std::uint8_t;
constexpr Corners kAllCorners = 0x0F;
constexpr Corners operator|(Corner lhs, Corner rhs) {
  return static_cast<Corners>(lhs) | static_cast<Corners>(rhs);
}

/// `rect` with `radius` on `corners`; the radius is capped at half the shorter side.
QPainterPath roundedRectPath(const graphics::Rect& rect, double radius, Corners corners);

class Layer {
public:
  explicit Layer(View& view) : view_(view) {}
  Layer(const Layer&) = delete;
  Layer& operator=(const Layer&) = delete;
  ~Layer();

  View& view() const { return view_; }

  double cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(double radius);
  Corners maskedCorners() const { return maskedCorners_; }
  void setMaskedCorners(Corners corners);
  /// The view's outline: its bounds with the corner radius on the masked corners.
  QPainterPath outline() const;
  /// The outline as a mask of the view's widget (whole pixels from the bounds origin), made once per
  /// outline: every layout pass sets it again, mostly at the same size.
  const QRegion& widgetMask() const;
  /// Whether the outline is the bounds rectangle itself (no corner is rounded).
  bool hasSquareCorners() const { return cornerRadius_ <= 0 || maskedCorners_ == 0; }

  double borderWidth() const { return borderWidth_; }
  void setBorderWidth(double width);
  graphics::Color borderColor() const { return borderColor_; }
  void setBorderColor(graphics::Color color);

  graphics::Color shadowColor() const { return shadowColor_; }
  void setShadowColor(graphics::Color color);
  double shadowOpacity() const { return shadowOpacity_; }
  void setShadowOpacity(double opacity);
  graphics::Size shadowOffset() const { return shadowOffset_; }
  void setShadowOffset(graphics::Size offset);
  double shadowRadius() const { return shadowRadius_; }
  void setShadowRadius(double radius);
  /// The shape that casts the shadow, in the view's bounds coordinates; the outline when none.
  const std::optional<QPainterPath>& shadowPath() const { return shadowPath_; }
  void setShadowPath(std::optional<QPainterPath> path);
  /// Whether a shadow is drawn at all: some opacity and a clip that does not hide it.
  bool castsShadow() const;

  /// Clips the view's own drawing and its subviews to the outline; a clipping layer casts no
  /// shadow, as the shadow lies outside what it shows.
  bool masksToBounds() const { return masksToBounds_; }
  void setMasksToBounds(bool masks);

  /// Sublayers (gradients and shapes), lowest first. The layer shares ownership with whoever
  /// else holds them.
  const std::vector<std::shared_ptr<Sublayer>>& sublayers() const { return sublayers_; }
  /// Inserts at `index` (clamped to the end); a layer in another layer moves here.
  void insertSublayer(std::shared_ptr<Sublayer> sublayer, std::size_t index);
  void addSublayer(std::shared_ptr<Sublayer> sublayer);
  /// Removes every sublayer that is a `T` (or derives from it); the others keep their order.
  template <class T>
  void removeSublayers() {
    const auto copy = sublayers_;
    for (const auto& sublayer : copy)
      if (dynamic_cast<const T*>(sublayer.get())) sublayer->removeFromSuperlayer();
  }

  /// Siblings are drawn and hit in order of z position, then in subview order.
  double zPosition() const { return zPosition_; }
  void setZPosition(double z);

  /// The point of the bounds, in unit coordinates, that stays at the view's center under the
  /// transform; (0.5, 0.5) by default.
  graphics::Point anchorPoint() const { return anchorPoint_; }
  void setAnchorPoint(graphics::Point point);
  const QTransform& transform() const { return transform_; }
  void setTransform(const QTransform& transform);

  /// Stops the view's running animations (see animator.h).
  void removeAllAnimations();

private:
  friend class Sublayer;
  void removeSublayer(const Sublayer* sublayer);
  void changed();
  void geometryChanged();

  View& view_;
  double cornerRadius_ = 0;
  Corners maskedCorners_ = kAllCorners;
  double borderWidth_ = 0;
  graphics::Color borderColor_ = graphics::Color::black();
  graphics::Color shadowColor_ = graphics::Color::black();
  double shadowOpacity_ = 0;
  graphics::Size shadowOffset_{0, -3};
  double shadowRadius_ = 3;
  std::optional<QPainterPath> shadowPath_;
  bool masksToBounds_ = false;
  std::vector<std::shared_ptr<Sublayer>> sublayers_;
  double zPosition_ = 0;
  graphics::Point anchorPoint_{0.5, 0.5};
  QTransform transform_;
  /// The last outline made, for the bounds, radius and corners it was made for: every paint pass
  /// asks for it, mostly at the same size.
  struct Outline {
    graphics::Rect bounds;
    double radius = 0;
    Corners corners = 0;
    QPainterPath path;
    std::optional<QRegion> widgetMask;
  };
  mutable std::optional<Outline> outline_;
};

} // namespace platform::ui
