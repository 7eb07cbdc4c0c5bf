#pragma once

// A plain view painted all over with a horizontal gradient between two colours: the coloured card
// behind DM-screen options and the background of the encounter table. A change of colours shows at
// the next layout pass.

#include <optional>

#include "platform/graphics/color.h"
#include "platform/ui/view.h"

namespace quorin {

class GradiantView : public platform::ui::View {
public:
  using View::View;
  GradiantView(platform::graphics::Rect frame, platform::graphics::Color color1,
               platform::graphics::Color color2);

  void set(platform::graphics::Color color1, platform::graphics::Color color2);
  /// One gradient layer, made again at the current size; without both colours it logs
  /// "layoutSubviews() error" and keeps what it had.
  void layoutSubviews() override;

  std::optional<platform::graphics::Color> color1;
  std::optional<platform::graphics::Color> color2;
};

} // namespace quorin
