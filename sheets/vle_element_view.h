#pragma once

// Base of the views that draw one sheet element. The sheet stores the element's section in
// `section` and its row in the view's tag, and reads both back when the view reports.

#include <cstdint>

#include "platform/ui/appearance_observation.h"
#include "platform/ui/view.h"

namespace vle {

class VLEElementView : public platform::ui::View {
public:
  explicit VLEElementView(platform::graphics::Rect frame = {})
      : View(frame), appearance_([this](platform::ui::InterfaceStyle) { traitCollectionDidChange(); }) {}

  std::int64_t section = 0;

  /// The height the element needs at `width`, for rows that size themselves; 0 when it has no
  /// preference.
  virtual double fittingHeight(double /*width*/) const { return 0; }
  /// The appearance turned light or dark.
  virtual void traitCollectionDidChange() {}

private:
  platform::ui::AppearanceObservation appearance_;
};

} // namespace vle
