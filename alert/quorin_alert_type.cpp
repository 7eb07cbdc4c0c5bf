#include "alert/quorin_alert_type.h"

#include <algorithm>

#include "alert/kit/alert_host.h"

namespace quorin_alert {

namespace {

using platform::graphics::Size;

constexpr double kPaddedMargin = 24;
constexpr double kNotchAllowance = 78;
constexpr double kSquareWidthShare = 0.75;
constexpr double kSquareHeightShare = 0.875;
// A host whose shorter side reaches this is a tablet's screen or pane; a padded alert on it is a
// form sheet of at most this size rather than the whole screen, where a menu of four rows would
// stretch each row across it.
constexpr double kRegularHostSide = 600;
constexpr Size kFormSheet{540, 620};

Size paddedSize(Size host) {
  double width = host.width - 2 * kPaddedMargin;
  double height = host.height - 2 * kPaddedMargin;
  if (isPhoneWithNotch()) {
    (host.height < host.width ? width : height) -= kNotchAllowance;
  }
  if (std::min(host.width, host.height) >= kRegularHostSide) {
    width = std::min(width, kFormSheet.width);
    height = std::min(height, kFormSheet.height);
  }
  return {std::max(width, 0.0), std::max(height, 0.0)};
}

} // namespace

Size size(QuorinAlertShape shape, std::optional<Size> hostSize) {
  const Size host = hostSize.value_or(alertHostRect().size);
  switch (shape) {
  case QuorinAlertShape::full:
    return host;
  case QuorinAlertShape::padded:
    return paddedSize(host);
  case QuorinAlertShape::square: {
    const double side = std::min(host.width, host.height);
    return {kSquareWidthShare * side, kSquareHeightShare * side};
  }
  }
  return host;
}

} // namespace quorin_alert
