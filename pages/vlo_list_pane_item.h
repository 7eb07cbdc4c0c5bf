#pragma once

#include <optional>
#include <string>

#include "platform/graphics/color.h"
#include "platform/graphics/image.h"

namespace vlo {

/// One row of a list pane. `detail`, when present, wins over `icon` at the row's right edge; an
/// icon makes that edge a second button.
struct VLOListPaneItem {
  std::string title;
  std::string subtitle;
  std::optional<std::string> detail;
  std::optional<platform::graphics::Image> icon;
  /// Title, subtitle and detail text, and the icon's tint.
  platform::graphics::Color textColor;
  platform::graphics::Color backerColor;
  /// Of the row's whole content.
  double alpha = 1.0;
};

} // namespace vlo
