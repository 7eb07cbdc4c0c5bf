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

Size paddedSize(Size host) {
  double width = host.width - 2 * kPaddedMargin;
  double height = host.height - 2 * kPaddedMargin;
  if (isPhoneWithNotch()) {
    (host.height < host.width ? width : height) -= kNotchAllowance;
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
