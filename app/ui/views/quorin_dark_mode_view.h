#pragma once

// The program's own dark-mode panel: the kit's capsule surface with its shadow and light or dark
// background, which a nib may give a fixed corner radius instead of the capsule.

#include <optional>

#include "framework/kit/quorin_dark_mode_view.h"

namespace velmora {

class QuorinDarkModeView : public quorin::QuorinDarkModeView {
public:
  using quorin::QuorinDarkModeView::QuorinDarkModeView;
  void layoutSubviews() override;

  /// With a `customRadius`, the corners take it instead of half the height.
  bool isCustomRadius = false;
  std::optional<double> customRadius;
};

} // namespace velmora
