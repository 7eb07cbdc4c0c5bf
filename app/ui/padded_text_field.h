#pragma once

// A text field whose text, placeholder and caret keep 5 points from its left and right edges.

#include "platform/graphics/geometry.h"
#include "platform/ui/text_field.h"

namespace velmora {

class PaddedTextField : public platform::ui::TextField {
public:
  explicit PaddedTextField(platform::graphics::Rect frame = {});

  platform::graphics::EdgeInsets padding{0, 5, 0, 5};

  platform::graphics::Rect textRect(const platform::graphics::Rect& bounds) const override;
  platform::graphics::Rect placeholderRect(const platform::graphics::Rect& bounds) const override;
  platform::graphics::Rect editingRect(const platform::graphics::Rect& bounds) const override;
};

} // namespace velmora
