#pragma once

// The header of the fixed vertical card: the same parts as the card header, always in the light
// look (black texts and bar), with a label inside the badge area.

#include "framework/ui/cards/card_header_view.h"

namespace quorin {

class QuorinCardFixedTopView : public CardHeaderView {
public:
  explicit QuorinCardFixedTopView(platform::graphics::Rect frame = {});

  /// The layout "QuorinCardFixedTopView".
  static std::unique_ptr<platform::ui::View> nib(const platform::ui::NibOwner& owner);

  platform::ui::Label* bubbleLabel = nullptr;

  /// Badge background only; the title colour stays.
  void bubbleColor(platform::graphics::Color color);

private:
  void updateColors();
};

} // namespace quorin
