#pragma once

// One edge, centre or dimension of a view (or of its margins guide) that constraints tie
// together: `a->leadingAnchor().constraintEqualTo(b->leadingAnchor(), 8)`.

#include "platform/ui/forward.h"

#include <cstdint>
#include <memory>

#include <QPointer>

namespace platform::ui {

enum class LayoutAttribute : std::uint8_t { leading, trailing, top, bottom, width, height, centerX, centerY };
enum class LayoutAxis : std::uint8_t { horizontal, vertical };

class LayoutAnchor {
public:
  LayoutAnchor(View* view, LayoutAttribute attribute, bool margins = false);
  LayoutAnchor(const LayoutAnchor& other);
  LayoutAnchor& operator=(const LayoutAnchor& other);
  ~LayoutAnchor();

  /// The view, or null once it has been destroyed.
  View* view() const;
  LayoutAttribute attribute() const { return attribute_; }
  /// Whether the anchor is of the view's margins guide (its bounds inset by the layout margins).
  bool isMarginsGuide() const { return margins_; }
  bool isDimension() const {
    return attribute_ == LayoutAttribute::width || attribute_ == LayoutAttribute::height;
  }

  /// self = other + constant; likewise for the inequalities. The constraints start inactive.
  std::shared_ptr<LayoutConstraint> constraintEqualTo(const LayoutAnchor& other, double constant = 0) const;
  std::shared_ptr<LayoutConstraint> constraintGreaterThanOrEqualTo(const LayoutAnchor& other,
                                                                   double constant = 0) const;
  std::shared_ptr<LayoutConstraint> constraintLessThanOrEqualTo(const LayoutAnchor& other,
                                                                double constant = 0) const;
  /// self = other × multiplier + constant (dimensions).
  std::shared_ptr<LayoutConstraint> constraintEqualTo(const LayoutAnchor& other, double multiplier,
                                                      double constant) const;
  /// self = constant (dimensions).
  std::shared_ptr<LayoutConstraint> constraintEqualToConstant(double constant) const;
  std::shared_ptr<LayoutConstraint> constraintGreaterThanOrEqualToConstant(double constant) const;
  std::shared_ptr<LayoutConstraint> constraintLessThanOrEqualToConstant(double constant) const;

private:
  QPointer<View> view_;
  LayoutAttribute attribute_;
  bool margins_;
};

} // namespace platform::ui
